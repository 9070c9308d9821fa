// Files land whole or not at all: a failed write keeps the old file and leaves no temporary
// file behind, for the helper and for every command that writes one.

#include "io/ArquivoTexto.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "CorteTeste.h"
#include "modelo/Erros.h"

namespace tirvano {
namespace {

namespace fs = std::filesystem;

// While alive, no file of this process may grow past `bytes`: a write beyond it fails with
// EFBIG (the signal it would raise is ignored), as a full disk fails with ENOSPC.
class LimiteDeTamanho {
public:
    // Only the soft limit is lowered. The hard limit is copied unchanged from the saved one, so a
    // process without privileges can raise the soft limit back afterwards.
    explicit LimiteDeTamanho(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        // Must come before the limit is lowered: the default action of SIGXFSZ ends the process,
        // so a write past the limit would kill the test run instead of returning an error.
        sinalAntes_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Undone in reverse order, so the low limit is never in force while the earlier signal handler
    // is back.
    ~LimiteDeTamanho() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinalAntes_);
    }

private:
    rlimit antes_{};
    void (*sinalAntes_)(int) = nullptr;
};

class GravacaoSeguraTeste : public corte::PastaTemporaria {
protected:
    // Sorted because directory iteration has no defined order. Every entry is listed, so a
    // leftover temporary file makes the comparison fail whatever its name.
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> nomes;
        for (const auto& e : fs::directory_iterator(pasta_)) nomes.push_back(e.path().filename());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }
    // A call that does not throw gives a text that matches no expected message, so it shows up as
    // a plain mismatch. Exceptions of other types pass through and fail the test.
    static std::string MensagemDe(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const ErroEntrada& e) {
            return e.what();
        }
        return "nenhum erro";
    }
};

TEST_F(GravacaoSeguraTeste, SubstituiInteiroEMantemPermissoes) {
    const std::string alvo = Escreve("a.txt", "antigo");
    // Mode 0640 is chosen to be noticeable: under the common umask of 022 a newly created file
    // would get 0644.
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    GravaArquivoSeguro(alvo, "novo conteúdo");
    EXPECT_EQ(Le(alvo), "novo conteúdo");
    EXPECT_EQ(fs::status(alvo).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A link keeps being a link: the file it names is replaced.
    fs::create_symlink("a.txt", Caminho("link.txt"));
    GravaArquivoSeguro(Caminho("link.txt"), "pelo link");
    EXPECT_TRUE(fs::is_symlink(Caminho("link.txt")));
    EXPECT_EQ(Le(alvo), "pelo link");

    // Empty content must still create the file. The listing after it also covers the two earlier
    // replacements.
    GravaArquivoSeguro(Caminho("novo.txt"), "");
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"a.txt", "link.txt", "novo.txt"}));
}

TEST_F(GravacaoSeguraTeste, FalhaNoMeioMantemOArquivoAnteriorESemTemporario) {
    const std::string alvo = Escreve("a.txt", "antigo");
    const std::string grande(64 * 1024, 'x');
    {
        // The limit covers the whole process, a test log redirected to a file included, so the
        // scope is kept short. The 64 KiB of content is 16 times the limit.
        const LimiteDeTamanho limite(4096);
        EXPECT_EQ(MensagemDe([&] { GravaArquivoSeguro(alvo, grande); }),
                  "Erro ao gravar o arquivo \"" + alvo +
                      "\": o arquivo passou do tamanho máximo permitido. O arquivo anterior foi "
                      "mantido.");
        // With no earlier file the message ends differently, and the listing below shows that
        // b.txt was not left behind half written.
        EXPECT_EQ(MensagemDe([&] { GravaArquivoSeguro(Caminho("b.txt"), grande); }),
                  "Erro ao gravar o arquivo \"" + Caminho("b.txt") +
                      "\": o arquivo passou do tamanho máximo permitido. Nenhum arquivo foi "
                      "criado.");
    }
    EXPECT_EQ(Le(alvo), "antigo");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"a.txt"});

    // Abandoned before the end (an exception on the way): the same.
    {
        // Nothing but the destructor follows the partial write, so the text written so far must be
        // dropped and the target left alone.
        GravacaoSegura g(alvo);
        g.escreve("metade");
    }
    EXPECT_EQ(Le(alvo), "antigo");
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"a.txt"});
}

TEST_F(GravacaoSeguraTeste, RecusasAntesDeEscrever) {
    EXPECT_EQ(MensagemDe([&] { GravaArquivoSeguro(pasta_.string(), "x"); }),
              "Não foi possível criar o arquivo \"" + pasta_.string() +
                  "\" para escrita: o nome é de uma pasta, não de um arquivo.");
    const std::string semPasta = Caminho("nao/existe.txt");
    EXPECT_EQ(MensagemDe([&] { GravaArquivoSeguro(semPasta, "x"); }),
              "Não foi possível criar o arquivo \"" + semPasta +
                  "\" para escrita: o arquivo ou a pasta não existe.");
    if (::geteuid() != 0) {  // root writes anywhere
        const std::string somenteLeitura = Escreve("r.txt", "antigo");
        // Renaming over a file needs write permission on its folder, not on the file, so the
        // refusal has to come from looking at the target's own permissions.
        fs::permissions(somenteLeitura, fs::perms::owner_read);
        EXPECT_NE(MensagemDe([&] { GravaArquivoSeguro(somenteLeitura, "x"); })
                      .find("sem permissão de acesso"),
                  std::string::npos);
        EXPECT_EQ(Le(somenteLeitura), "antigo");
    }
    // Only r.txt can be here, and as root it was never created.
    EXPECT_EQ(Arquivos().size(), ::geteuid() != 0 ? 1u : 0u);
}

TEST_F(GravacaoSeguraTeste, DispositivoEscritoNoLugar) {
    // Renaming over /dev/null would replace the device with a file.
    if (!fs::exists("/dev/null")) GTEST_SKIP();
    GravaArquivoSeguro("/dev/null", "nada");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // Every write to /dev/full fails with ENOSPC, which gives a full disk without filling one.
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(MensagemDe([&] { GravaArquivoSeguro("/dev/full", "x"); }),
                  "Erro ao gravar o arquivo \"/dev/full\": não há espaço livre no disco.");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

TEST_F(GravacaoSeguraTeste, ComandosMantemOArquivoAnterior) {
    const std::string entrada = std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt";
    const std::string antigo(100, 'a');  // below the limit, so the old file fits
    struct Caso {
        corte::Argumentos argumentos;
        std::string saida;  // the file the command writes
    };
    // Each command must produce more than the 1024 bytes allowed below, or its limited run would
    // succeed; hence the large instance and the 30 repetitions.
    const Caso casos[] = {
        {{"gerar", "3", "300", "300", Caminho("inst.txt"), "--semente", "1"}, Caminho("inst.txt")},
        {{"relatorio", entrada, Caminho("rel.txt")}, Caminho("rel.txt")},
        {{"experimento", "--classes", "0", "--nb", "2", "--m", "5", "--instancias", "30",
          "--metodos", "ffd", "--threads", "1", "--csv", Caminho("exp.csv")},
         Caminho("exp.csv")},
    };
    for (const Caso& c : casos) {
        Escreve(c.saida.substr(pasta_.string().size() + 1), antigo);
        corte::Execucao e;
        {
            // Child processes inherit both the limit and the ignored signal, so this holds however
            // the command is run.
            const LimiteDeTamanho limite(1024);
            e = corte::Executa(c.argumentos);
        }
        EXPECT_EQ(e.status, corte::kEntradaInvalida) << c.argumentos[0];
        EXPECT_NE(e.erro.find("Erro ao gravar o arquivo \"" + c.saida +
                              "\": o arquivo passou do tamanho máximo permitido. O arquivo "
                              "anterior foi mantido.\n"),
                  std::string::npos)
            << e.erro;
        EXPECT_EQ(Le(c.saida), antigo) << c.argumentos[0];
        // Without the limit the same command replaces it.
        EXPECT_EQ(corte::Executa(c.argumentos).status, corte::kSucesso) << c.argumentos[0];
        EXPECT_NE(Le(c.saida), antigo) << c.argumentos[0];
    }
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"exp.csv", "inst.txt", "rel.txt"}));
}

}  // namespace
}  // namespace tirvano
