#pragma once
// JanelaPrincipal, the main window: the instance in two data grids, the solution panel, the menus
// that enter, generate and load instances, run the nine methods and write the report.

#include <QMainWindow>

#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace tirvano {

class DiagramaCorte;
class GradeTexto;
class DialogoDimensoes;
class DialogoGrade;
class CaixaConteudo;
class CaixaSobre;
class CaixaInstrucoes;

class JanelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit JanelaPrincipal(Instancia& instancia, QWidget* pai = nullptr);

    // The secondary windows; set once, right after all forms exist.
    void usa(DialogoDimensoes* dimensoes, DialogoGrade* grade, CaixaConteudo* conteudo, CaixaSobre* sobre,
             CaixaInstrucoes* instrucoes);

    // The solution panel: emptied, or filled with a solution.
    void LimpaSolucao();
    void MostraSolucao(const SolucaoCorte& sol, double objetos, double perda, double tempo);

    // The data grids from the instance; the object identifiers are IdObjeto or row numbers.
    void PreencheGradesDados(bool identificadoresDaInstancia);

private slots:
    void EntrarcomDados1Click();
    void GerarDados1Click();
    void LerArqClick();
    void Sair2Click();
    void ResolvetodaseGerarelatrio1Click();
    void Contedo1Click();
    void Sobre2Click();
    void N2Click();
    void Button3Click();

private:
    void criaPaineis();
    void criaMenus();
    void criaDialogosArquivo();
    void executaMetodo(const DescricaoMetodo& metodo);
    void habilitaMetodos();
    void mostraContagens();
    void encerraComConfirmacao();
    QString escolheArquivoParaSalvar();

    Instancia& inst_;
    DialogoDimensoes* form2_ = nullptr;
    DialogoGrade* form3_ = nullptr;
    CaixaConteudo* form5_ = nullptr;
    CaixaSobre* form6_ = nullptr;
    CaixaInstrucoes* form7_ = nullptr;

    QLabel* Label2;
    QLabel* Label14;
    GradeTexto* StringGrid1;
    GradeTexto* StringGrid4;
    QGroupBox* GroupBox2;
    QTabWidget* AbasSolucao;
    GradeTexto* StringGrid3;
    DiagramaCorte* diagrama_;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label12;
    QPushButton* Button3;

    QMenu* Arquivo1;
    QMenu* MtododeResoluo1;
    QMenu* FFD;
    QMenu* Relatrios1;
    QMenu* Sobre1;

    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;
};

}  // namespace tirvano
