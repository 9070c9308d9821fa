#pragma once
// ExecucaoEmSegundoPlano: one method or the comparative report, run in a worker thread on a
// copy of the instance, with a Cancel request and the elapsed time. Everything it reports
// (progress, the end) arrives on the thread that owns it, the GUI thread, through queued
// calls; the window never waits for a solver.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "metodos/ResultadoMetodo.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"

namespace tirvano {

// One method's figures in the report, for the comparison table.
struct ResumoMetodo {
    const DescricaoMetodo* metodo = nullptr;
    StatusMetodo status = StatusMetodo::SemSolucao;
    bool temPlano = false;
    double objetos = -1;
    int padroes = 0;
    double perda = 0;
    double tempo = 0;
};

// How a run ended.
struct FimExecucao {
    enum class Tipo { Metodo, Relatorio };
    Tipo tipo = Tipo::Metodo;
    std::uint64_t geracao = 0;  // the instance generation the run was started on
    bool cancelado = false;     // stopped by cancela() (a report: nothing was written)
    QString erro;               // not empty: the run failed with this message

    // A method run.
    const DescricaoMetodo* metodo = nullptr;
    ResultadoMetodo resultado;

    // A report run: the file (written only when the run neither failed nor was cancelled)
    // and the methods' figures in the report's order.
    QString caminho;
    std::vector<ResumoMetodo> resumos;
};

class ExecucaoEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    explicit ExecucaoEmSegundoPlano(QObject* pai = nullptr);
    // Cancels a run still going and waits for its thread.
    ~ExecucaoEmSegundoPlano() override;

    bool ativa() const { return ativa_; }
    // Milliseconds since the current (or last) run started.
    qint64 decorridoMs() const { return relogio_.isValid() ? relogio_.elapsed() : 0; }

    // Start a run; refused (false) while another is active. `geracao` comes back in the end.
    // `limiteSegundos` bounds the methods that search until proven (usaLimiteDeTempo).
    bool iniciaMetodo(const DescricaoMetodo& metodo, const Instancia& inst, std::uint64_t geracao,
                      double limiteSegundos);
    // The report goes to a scratch file first and replaces `caminho` (safely, by rename) only
    // once it is complete: a failed or cancelled report leaves any old file untouched.
    bool iniciaRelatorio(const Instancia& inst, const QString& caminho, std::uint64_t geracao);

    // Asks the run to stop; its end still arrives, marked cancelled.
    void cancela();
    // Cancels and blocks until the worker is gone; the end of that run is never delivered.
    void interrompeEAguarda();

signals:
    // The report finished one more method, with these figures.
    void progresso(int feitos, int total, const tirvano::ResumoMetodo& resumo);
    // A searching method's best loss or bound improved (the latest figures of the current run).
    void progressoBusca(const tirvano::ProgressoMetodo& figuras);
    void terminou(const tirvano::FimExecucao& fim);

private:
    bool prepara();
    void entrega(std::shared_ptr<FimExecucao> fim, std::uint64_t numero);

    std::thread trabalhador_;
    std::shared_ptr<Cancelamento> cancelamento_;
    // GUI thread only. The runs are numbered so that a late end of an abandoned one is dropped.
    bool ativa_ = false;
    std::uint64_t execucao_ = 0;
    QElapsedTimer relogio_;
};

}  // namespace tirvano
