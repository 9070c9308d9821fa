#include "io/ArquivoTexto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "modelo/Erros.h"

namespace tirvano {

// Portuguese reason for the usual errno values of opening, reading and writing.
std::string Motivo(int codigo) {
    switch (codigo) {
        case ENOENT: return "o arquivo ou a pasta não existe";
        case EACCES:
        case EPERM: return "sem permissão de acesso";
        case EISDIR: return "o nome é de uma pasta, não de um arquivo";
        case ENOTDIR: return "uma parte do caminho não é uma pasta";
        case ENOSPC: return "não há espaço livre no disco";
        case EDQUOT: return "a cota de disco foi excedida";
        case EFBIG: return "o arquivo passou do tamanho máximo permitido";
        case EROFS: return "o disco é somente leitura";
        case ENAMETOOLONG: return "o nome é longo demais";
        case EIO: return "erro de entrada/saída do dispositivo";
        default: return std::string("erro do sistema: ") + std::strerror(codigo);
    }
}

Arquivo AbreParaLer(const std::string& caminho) {
    Arquivo f(std::fopen(caminho.c_str(), "rb"));
    if (!f)
        throw ErroEntrada("Não foi possível abrir o arquivo \"" + caminho + "\": " +
                          Motivo(errno) + ".");
    struct stat info {};
    if (fstat(fileno(f.get()), &info) == 0 && S_ISDIR(info.st_mode))
        throw ErroEntrada("Não foi possível ler o arquivo \"" + caminho + "\": " +
                          Motivo(EISDIR) + ".");
    return f;
}

namespace {

[[noreturn]] void NaoCria(const std::string& caminho, int codigo) {
    throw ErroEntrada("Não foi possível criar o arquivo \"" + caminho + "\" para escrita: " +
                      Motivo(codigo) + ".");
}

// The folder part of a path ("." when there is none) and the name part.
std::string Pasta(const std::string& caminho) {
    const auto barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}
std::string Nome(const std::string& caminho) {
    const auto barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace

GravacaoSegura::GravacaoSegura(const std::string& caminho) : caminho_(caminho), destino_(caminho) {
    // A link is followed, so that the file it names is replaced, not the link itself.
    struct stat info {};
    if (lstat(caminho.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = realpath(caminho.c_str(), nullptr)) {
            destino_ = real;
            std::free(real);
        }
    }
    mode_t modo = 0666;  // less the umask, applied by open
    bool manterModo = false;
    if (stat(destino_.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) NaoCria(caminho_, EISDIR);
        if (!S_ISREG(info.st_mode)) {
            // A device or a pipe: there is no old file to keep, and renaming over it would
            // replace the device itself.
            fd_ = ::open(destino_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd_ < 0) NaoCria(caminho_, errno);
            return;
        }
        // A file the user may not write stays refused, as when it was opened for writing.
        if (access(destino_.c_str(), W_OK) != 0) NaoCria(caminho_, errno);
        existia_ = true;
        modo = info.st_mode & 07777;
        manterModo = true;
    }

    // A hidden name beside the target; the name is cut so that the whole stays within the
    // usual 255-byte limit of a file name.
    const std::string prefixo = Pasta(destino_) + "/." + Nome(destino_).substr(0, 200) + ".";
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 100 && fd_ < 0; ++tentativa) {
        char sufixo[32];
        std::snprintf(sufixo, sizeof sufixo, "%08x%08x.tmp", aleatorio(), aleatorio());
        temporario_ = prefixo + sufixo;
        fd_ = ::open(temporario_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        const int codigo = errno;
        temporario_.clear();
        NaoCria(caminho_, codigo);
    }
    if (manterModo) {
        // Exactly the old permissions and, where allowed, the old owner.
        (void)fchmod(fd_, modo);
        if (info.st_uid != geteuid() || info.st_gid != getegid())
            (void)fchown(fd_, info.st_uid, info.st_gid);
    }
}

GravacaoSegura::~GravacaoSegura() {
    if (!concluida_) descarta();
}

void GravacaoSegura::descarta() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporario_.empty()) ::unlink(temporario_.c_str());
    temporario_.clear();
}

void GravacaoSegura::falha(int codigo) {
    const bool noLugar = temporario_.empty();
    descarta();
    concluida_ = true;
    std::string mensagem = "Erro ao gravar o arquivo \"" + caminho_ + "\": " + Motivo(codigo) + ".";
    if (!noLugar)
        mensagem += existia_ ? " O arquivo anterior foi mantido." : " Nenhum arquivo foi criado.";
    throw ErroEntrada(mensagem);
}

void GravacaoSegura::escreve(std::string_view texto) {
    if (fd_ < 0) falha(EBADF);
    while (!texto.empty()) {
        const ssize_t n = ::write(fd_, texto.data(), texto.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) falha(n < 0 ? errno : EIO);
        texto.remove_prefix(static_cast<std::size_t>(n));
    }
}

void GravacaoSegura::conclui() {
    if (fd_ < 0) falha(EBADF);
    if (!temporario_.empty() && ::fsync(fd_) != 0) falha(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) falha(errno);
    if (!temporario_.empty() && std::rename(temporario_.c_str(), destino_.c_str()) != 0)
        falha(errno);
    temporario_.clear();
    concluida_ = true;
}

void ConfereGravacao(const std::string& caminho) {
    const GravacaoSegura teste(caminho);  // discarded unfinished: the temporary file goes
}

void GravaArquivoSeguro(const std::string& caminho, std::string_view texto) {
    GravacaoSegura arquivo(caminho);
    arquivo.escreve(texto);
    arquivo.conclui();
}

}  // namespace tirvano
