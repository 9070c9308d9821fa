#pragma once
// JanelaPrincipal, the main window: the instance in two data grids (editable), the solution
// panel, the menus that enter, generate, load and save instances, run the methods and write
// the report. Runs happen in a worker (ExecucaoEmSegundoPlano) on a copy of the
// instance; a result is shown only if the instance has not changed since the run started.

#include <QList>
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "janela/Preferencias.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

class QAction;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace tirvano {

class CamposGeometria;
class DiagramaCorte;
class ListaCorteTela;
class GradeTexto;
class DialogoDimensoes;
class DialogoGrade;
class CaixaConteudo;
class CaixaSobre;
class CaixaInstrucoes;
class ExecucaoEmSegundoPlano;
class TabelaComparacao;
struct FimExecucao;
struct ResumoMetodo;
enum class CampoInstancia;

class JanelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit JanelaPrincipal(Instancia& instancia, QWidget* pai = nullptr);
    ~JanelaPrincipal() override;

    // The secondary windows; set once, right after all forms exist.
    void usa(DialogoDimensoes* dimensoes, DialogoGrade* grade, CaixaConteudo* conteudo,
             CaixaSobre* sobre, CaixaInstrucoes* instrucoes);

    // The solution panel: emptied, or filled with a method's result.
    void LimpaSolucao();
    void MostraSolucao(const DescricaoMetodo& metodo, const ResultadoMetodo& resultado);

    // The data grids from the instance; the object identifiers are IdObjeto or row numbers.
    void PreencheGradesDados(bool identificadoresDaInstancia);

    // A method or the report is running in the worker.
    bool emExecucao() const;

public slots:
    // Loads an instance file as "Ler de Arquivo" does (drops, the command line, recent files).
    // A run still going is cancelled: its result would belong to the old data.
    void abreArquivo(const QString& caminho);

signals:
    // A run ended and its outcome (plan, message, comparison, or nothing if stale) is shown.
    void execucaoTerminada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private slots:
    void EntrarcomDados1Click();
    void GerarDados1Click();
    void LerArqClick();
    void ImportarCsvClick();
    void SalvarDadosClick();
    void Sair2Click();
    void ResolvetodaseGerarelatrio1Click();
    void Contedo1Click();
    void Sobre2Click();
    void N2Click();
    void Button3Click();
    void CancelarClick();

private:
    // Construction, one named step each; a new tab or menu item is one more step.
    void criaPainelInstancia(QSplitter* divisor);
    void criaCamposGeometria(QVBoxLayout* coluna, QWidget* dono);
    void criaPainelSolucao(QSplitter* divisor);
    void criaAbaTabela();
    void criaAbaDiagrama();
    void criaAbaListaCorte();
    void criaAbaComparacao();
    void criaValoresSolucao(QVBoxLayout* coluna, QWidget* dono);
    void criaBarraEstado();
    void criaMenuEntrada();
    void criaMenusMetodos();
    void criaMenuRelatorios();
    void criaMenuAjuda();
    void criaDialogosArquivo();
    void criaEdicaoGrades();
    void restauraGeometria();

    // The instance changed: a new generation, an empty panel, counts and status bar anew.
    void dadosMudaram();
    void mostraContagens();
    void mostraGeometria();
    void atualizaBarraEstado();
    void atualizaRecentes();
    void habilitaMetodos();

    // Grid edits.
    void celulaEditada(GradeTexto* grade, int linhaTabela, int colunaTabela);
    void insereLinha(bool objetos);
    void removeLinha(bool objetos);
    bool aplicaMudancaDeLinhas(const std::optional<QString>& recusa);
    void confirmaEdicoes();
    void geometriaEditada(const Instancia& nova);
    // The message that refuses `nova` for its geometry when the instance on screen had none.
    std::optional<QString> recusaGeometria(const Instancia& nova) const;

    // Runs.
    void executaMetodo(const DescricaoMetodo& metodo);
    void comecaExecucao(const QString& descricao, bool relatorio);
    void habilitaEntrada(bool habilitada);
    void atualizaRelogio();
    void progressoRelatorio(int feitos, int total, const ResumoMetodo& resumo);
    void progressoBusca(const ProgressoMetodo& figuras);
    void terminouExecucao(const FimExecucao& fim);
    void mostraResultado(const DescricaoMetodo& metodo, const ResultadoMetodo& r, bool cancelado);
    // How a searching method's run ended and how far its plan may be from the optimum, under
    // the counts; the other methods' panels have no such lines.
    void mostraSituacao(const DescricaoMetodo& metodo, const ResultadoMetodo& r);
    void escondeSituacao();
    void mostraRelatorio(const FimExecucao& fim);

    // Files.
    bool salvaDados();
    QString escolheArquivo(QFileDialog* dialogo, const QString& pasta, const QString& proposto);
    void encerraComConfirmacao();

    // The cutting list: printed through a preview, saved as PDF or CSV.
    void imprimeLista();
    void salvaListaPdf();
    void salvaListaCsv();
    // Asks where to save the list (proposing the instance's name), remembers the folder.
    QString escolheArquivoLista(QFileDialog* dialogo, const QString& sufixo);
    void gravaLista(const QString& caminho, const std::string& conteudo);
    // The instance's name in documents: the file name, or "sem nome".
    QString nomeInstancia() const;

    Instancia& inst_;
    DialogoDimensoes* form2_ = nullptr;
    DialogoGrade* form3_ = nullptr;
    CaixaConteudo* form5_ = nullptr;
    CaixaSobre* form6_ = nullptr;
    CaixaInstrucoes* form7_ = nullptr;

    // What is open: the file it came from (empty when typed or generated), whether it was
    // edited since, and the generation every run is tagged with.
    QString arquivoAtual_;
    QString origemDados_;
    bool alterada_ = false;
    std::uint64_t geracao_ = 0;
    bool preenchendo_ = false;  // the grids are being filled from the instance
    bool encerramentoConfirmado_ = false;
    QString descricaoExecucao_;
    QStringList metodosConcluidos_;  // of the report under way, in the order they ended
    Preferencias preferencias_;

    QLabel* Label2;
    QLabel* Label14;
    GradeTexto* StringGrid1;
    GradeTexto* StringGrid4;
    QGroupBox* GroupBox2;
    QTabWidget* AbasSolucao;
    GradeTexto* StringGrid3;
    DiagramaCorte* diagrama_;
    TabelaComparacao* comparacao_;
    ListaCorteTela* listaCorte_;
    std::unique_ptr<CamposGeometria> campos_;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label12;
    QPushButton* Button3;
    QSpinBox* limiteTempo_;  // seconds for the methods with usaLimiteDeTempo
    QLabel* rotuloSituacao_;
    QLabel* situacao_;
    QLabel* rotuloLimiteInferior_;
    QLabel* limiteInferior_;

    QLabel* rotuloDados_;
    QWidget* faixaExecucao_;
    QLabel* rotuloExecucao_;
    QLabel* rotuloBusca_;  // a searching method's best loss and bound, while it runs
    QFrame* separadorBusca_;
    int limiteExecucao_ = 0;  // seconds the current run may take; 0: no limit
    QProgressBar* barraProgresso_;
    QPushButton* botaoCancelar_;
    QTimer* relogioTela_;
    ExecucaoEmSegundoPlano* execucao_;

    QMenu* Arquivo1;
    QMenu* recentes_;
    QMenu* MtododeResoluo1;
    QMenu* FFD;
    QMenu* MetodosExatos;
    QList<QMenu*> menusMetodos_;  // one per GrupoMetodo, in menu order
    QMenu* Relatrios1;
    QMenu* Sobre1;
    QList<QAction*> acoesEntrada_;  // disabled while a run is active
    QList<QAction*> acoesGrades_;

    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;  // instance files
    QFileDialog* SaveDialog2;  // reports
    QFileDialog* dialogoCsv_;  // CSV import
    QFileDialog* dialogoPdf_;  // cutting list as PDF
    QFileDialog* dialogoListaCsv_;  // cutting list as CSV
};

}  // namespace tirvano
