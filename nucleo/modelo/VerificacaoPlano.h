#pragma once
// The last word on a method's plan before anyone sees it: a plan that cuts more or less than
// the demand, takes more objects than the stock or holds a pattern longer than its object is
// a defect of the method, never a result.

#include <optional>
#include <string>

#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano {

// Tolerance within which a computed quantity counts as the whole number next to it.
constexpr double kToleranciaInteira = 1e-9;

// Every quantity of patterns 1..NumPadroes within kToleranciaInteira of a whole number
// becomes that number (never -0); the others are left as they are.
void ArredondaQuantidadesInteiras(SolucaoCorte& plano);

// Checks patterns 1..NumPadroes. An integer plan (`inteiro`): every quantity whole and not
// negative, every item cut exactly its demand, no object type taken beyond its stock, every
// pattern of positive quantity no longer than its object. A fractional plan (the relaxation):
// quantities finite and not below -kToleranciaInteira, every pattern no longer than its
// object. Returns a Portuguese message naming the first fault, or nothing.
std::optional<std::string> VerificaPlano(const Instancia& inst, const SolucaoCorte& plano,
                                         bool inteiro);

}  // namespace tirvano
