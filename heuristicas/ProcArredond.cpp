/*
 * Answers a call to any of the integer heuristics with std::logic_error carrying that routine's
 * name. The throw comes before an argument is read, so the caller's record, demand and stock keep
 * what they held, and no status reaches sol.ValorObjetivo. The routines share one helper that
 * builds the message.
 */
#include "heuristicas/ProcArredond.h"

#include <stdexcept>

namespace tirvano {

namespace {
// Marked noreturn because functions with an int or Vetor result end in this call without a return
// statement. The text is name plus suffix, as in "HeuristicaFFD: em construção".
[[noreturn]] void EmConstrucao(const char* nome) {
    throw std::logic_error(std::string(nome) + ": em construção");
}
}  // namespace

void AdicionaPadrao(const Instancia&, SolucaoCorte&, const Vetor&, double, int) { EmConstrucao("AdicionaPadrao"); }
void HeuristicaFFD(const Instancia&, SolucaoCorte&, Vetor&, Vetor&) { EmConstrucao("HeuristicaFFD"); }
void HeuristicaGulosa(const Instancia&, SolucaoCorte&, Vetor&, Vetor&) { EmConstrucao("HeuristicaGulosa"); }
void ArredondaParaBaixo(SolucaoCorte&) { EmConstrucao("ArredondaParaBaixo"); }
void ArredondaResidual(const Instancia&, SolucaoCorte&, Vetor&, Vetor&) { EmConstrucao("ArredondaResidual"); }
void FFDResidual(const Instancia&, SolucaoCorte&, Vetor&, Vetor&) { EmConstrucao("FFDResidual"); }
void GulosaResidual(const Instancia&, SolucaoCorte&, Vetor&, Vetor&) { EmConstrucao("GulosaResidual"); }
// Leaves ValorObjetivo unwritten: a caller learns the outcome from the exception, not from -1.
int ColunasCandidatas(const Instancia&, SolucaoCorte&, double&, const Vetor&, const Vetor&) { EmConstrucao("ColunasCandidatas"); }
Vetor OrdenaPorQuantidade(const Instancia&, const SolucaoCorte&, int) { EmConstrucao("OrdenaPorQuantidade"); }
Vetor OrdenaPorPerda(const Instancia&, const SolucaoCorte&, int) { EmConstrucao("OrdenaPorPerda"); }
void ArredondaNova(const Instancia&, SolucaoCorte&, const Vetor&, const Vetor&, Ordenacao) { EmConstrucao("ArredondaNova"); }
void HeuristicaNova1(const Instancia&, SolucaoCorte&, const Vetor&, const Vetor&) { EmConstrucao("HeuristicaNova1"); }
void HeuristicaNova2(const Instancia&, SolucaoCorte&, const Vetor&, const Vetor&) { EmConstrucao("HeuristicaNova2"); }
void ArredondaStadtler(const Instancia&, SolucaoCorte&, const Vetor&, Vetor&) { EmConstrucao("ArredondaStadtler"); }
void HeuristicaStadtler(const Instancia&, SolucaoCorte&, Vetor&, Vetor&) { EmConstrucao("HeuristicaStadtler"); }

}  // namespace tirvano
