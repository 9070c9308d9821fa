#include "janela/ExecucaoEmSegundoPlano.h"

#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "estudo/RelatorioComparativo.h"
#include "metodos/Executor.h"

namespace tirvano {

namespace {

// Runs `trabalho`, turning whatever it throws into the end's message: nothing may escape
// the worker thread.
template <typename F>
void Protegido(FimExecucao& fim, F&& trabalho) {
    try {
        trabalho();
    } catch (const std::exception& e) {
        fim.erro = QString::fromUtf8(e.what());
    } catch (...) {
        fim.erro = QStringLiteral("Erro inesperado.");
    }
}

// The latest progress figures of one run, handed from the worker to the GUI thread. A search
// may improve faster than the screen repaints: at most one delivery is queued at a time and
// it carries whatever is latest when it runs.
struct UltimoProgresso {
    std::mutex trava;
    ProgressoMetodo figuras;
    bool pendente = false;
};

}  // namespace

ExecucaoEmSegundoPlano::ExecucaoEmSegundoPlano(QObject* pai) : QObject(pai) {}

ExecucaoEmSegundoPlano::~ExecucaoEmSegundoPlano() {
    interrompeEAguarda();
}

bool ExecucaoEmSegundoPlano::prepara() {
    if (ativa_) return false;
    if (trabalhador_.joinable()) trabalhador_.join();  // the last one has already delivered
    cancelamento_ = std::make_shared<Cancelamento>();
    ativa_ = true;
    ++execucao_;
    relogio_.start();
    return true;
}

void ExecucaoEmSegundoPlano::entrega(std::shared_ptr<FimExecucao> fim, std::uint64_t numero) {
    // Runs on the worker: the end is handed to the GUI thread, tagged with the run's number.
    QMetaObject::invokeMethod(
        this,
        [this, fim, numero] {
            if (numero != execucao_ || !ativa_) return;  // abandoned by interrompeEAguarda
            ativa_ = false;
            if (trabalhador_.joinable()) trabalhador_.join();
            emit terminou(*fim);
        },
        Qt::QueuedConnection);
}

bool ExecucaoEmSegundoPlano::iniciaMetodo(const DescricaoMetodo& metodo, const Instancia& inst,
                                          std::uint64_t geracao, double limiteSegundos) {
    if (!prepara()) return false;
    auto fim = std::make_shared<FimExecucao>();
    fim->tipo = FimExecucao::Tipo::Metodo;
    fim->geracao = geracao;
    fim->metodo = &metodo;
    const std::uint64_t numero = execucao_;
    auto ultimo = std::make_shared<UltimoProgresso>();
    // Runs on the worker (or a thread of the solver's).
    auto avisa = [this, ultimo, numero](const ProgressoMetodo& figuras) {
        {
            const std::lock_guard<std::mutex> trava(ultimo->trava);
            ultimo->figuras = figuras;
            if (std::exchange(ultimo->pendente, true)) return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, ultimo, numero] {
                ProgressoMetodo figuras;
                {
                    const std::lock_guard<std::mutex> trava(ultimo->trava);
                    figuras = ultimo->figuras;
                    ultimo->pendente = false;
                }
                // Only the run still going: never the figures of an earlier one.
                if (numero == execucao_ && ativa_) emit progressoBusca(figuras);
            },
            Qt::QueuedConnection);
    };
    trabalhador_ = std::thread([this, fim, copia = inst, cancelamento = cancelamento_, &metodo,
                                numero, limiteSegundos, avisa] {
        Protegido(*fim, [&] {
            ParametrosExecucao parametros;
            parametros.cancelamento = cancelamento.get();
            parametros.duasThreads = true;  // one method at a time in the window
            if (metodo.usaLimiteDeTempo) {
                parametros.limiteSegundos = limiteSegundos;
                parametros.progresso = avisa;
            }
            fim->resultado = ExecutaMetodo(metodo, copia, parametros);
        });
        // What the run says, not the token: a Cancel after the end changes nothing.
        fim->cancelado = fim->resultado.status == StatusMetodo::Cancelado;
        entrega(fim, numero);
    });
    return true;
}

bool ExecucaoEmSegundoPlano::iniciaRelatorio(const Instancia& inst, const QString& caminho,
                                             std::uint64_t geracao) {
    if (!prepara()) return false;
    auto fim = std::make_shared<FimExecucao>();
    fim->tipo = FimExecucao::Tipo::Relatorio;
    fim->geracao = geracao;
    fim->caminho = caminho;
    const std::uint64_t numero = execucao_;
    trabalhador_ = std::thread([this, fim, copia = inst, cancelamento = cancelamento_, numero] {
        Protegido(*fim, [&] {
            ParametrosExecucao parametros;
            parametros.cancelamento = cancelamento.get();
            // The callback may come from any of the report's threads, one call at a time.
            auto aviso = [&](const DescricaoMetodo& metodo, const ResultadoMetodo& r, int feitos,
                             int total) {
                ResumoMetodo resumo{
                    &metodo, r.status, r.temPlano, r.objetos, r.temPlano ? r.plano.NumPadroes : 0,
                    r.perda, r.tempo};
                fim->resumos.push_back(resumo);
                QMetaObject::invokeMethod(
                    this,
                    [this, numero, feitos, total, resumo] {
                        if (numero == execucao_ && ativa_) emit progresso(feitos, total, resumo);
                    },
                    Qt::QueuedConnection);
            };
            // The core writes the report whole at the end, or not at all when cancelled.
            try {
                CriaRelatorio(copia, fim->caminho.toStdString(), parametros, aviso);
            } catch (const ExecucaoCancelada&) {
                fim->cancelado = true;
            }
        });
        // The report's order, whatever order the methods finished in.
        std::stable_sort(fim->resumos.begin(), fim->resumos.end(),
                         [](const ResumoMetodo& a, const ResumoMetodo& b) {
                             return a.metodo->ordemRelatorio < b.metodo->ordemRelatorio;
                         });
        entrega(fim, numero);
    });
    return true;
}

void ExecucaoEmSegundoPlano::cancela() {
    if (ativa_ && cancelamento_) cancelamento_->cancela();
}

void ExecucaoEmSegundoPlano::interrompeEAguarda() {
    if (cancelamento_) cancelamento_->cancela();
    if (trabalhador_.joinable()) trabalhador_.join();
    ativa_ = false;
    ++execucao_;  // whatever the worker queued is now stale
}

}  // namespace tirvano
