/*
 * Calls the command's entry point directly with string streams in place of the terminal, so a test
 * can inspect its result without starting a process. The fixture supplies files for such runs and
 * removes them afterwards.
 */
#pragma once
// Helpers for the tests of `corte`: a run captured as status and texts, and a fixture that
// gives each test a scratch folder of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "corte/Corte.h"

namespace tirvano::corte {

struct Execucao {
    int status;
    std::string saida, erro;
};

inline Execucao Executa(const Argumentos& argumentos) {
    std::ostringstream saida, erro;
    const int status = ExecutaCorte(argumentos, saida, erro);
    return {status, saida.str(), erro.str()};
}

class PastaTemporaria : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id, suite and test name together keep tests apart even when several test
        // processes run at once.
        pasta_ = std::filesystem::temp_directory_path() /
                 ("tirvano_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of the teardown.
        std::filesystem::remove_all(pasta_, ec);
    }
    std::string Caminho(const std::string& nome) const { return (pasta_ / nome).string(); }
    std::string Escreve(const std::string& nome, const std::string& conteudo) const {
        // The temporary stream closes at the end of this statement, so the content is flushed
        // before the path is returned.
        std::ofstream(Caminho(nome), std::ios::binary) << conteudo;
        return Caminho(nome);
    }
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::filesystem::path pasta_;
};

}  // namespace tirvano::corte
