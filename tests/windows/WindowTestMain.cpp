#include <QApplication>
#include <QMetaMethod>
#include <QtTest/QtTest>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "windows/WindowTestRegistry.h"

namespace zarv::test {
std::map<std::string, std::function<QObject*()>>& windowTests()
{
    static std::map<std::string, std::function<QObject*()>> tests;
    return tests;
}
} // namespace zarv::test

namespace {

// The time one row of a test function (a function without rows: the
// function) may take: QTEST_FUNCTION_TIMEOUT in ms, as for Qt Test's own
// watchdog, 300 s when not set.
std::chrono::milliseconds tempoDaLinha()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return std::chrono::milliseconds(ok && ms > 0 ? ms : 300000);
}

// The time of a row where `executa` keeps it (zero: Qt Test's watchdog does).
std::chrono::milliseconds gTempoDaLinha{0};

// A line of Qt Test's log that ends a row: its verdict.
bool fimDeLinha(const std::string& l)
{
    for (const char* v : {"PASS   :", "FAIL!  :", "SKIP   :", "XFAIL  :", "XPASS  :", "BPASS  :", "BFAIL  :",
                          "BXPASS :", "BXFAIL :"})
        if (l.rfind(v, 0) == 0)
            return true;
    return false;
}

// Runs one test class with a time for each of its rows. Qt Test's watchdog
// (Qt 6.4) means its time for one row, but its deadline restarts only when
// its thread sees the row end: on a loaded machine the next row often
// starts first, and the rows' times add up (a function of 46 rows of 7 s
// each stopped "timed out" at 315 s under a load of 36 on 8 cores). So its
// time is put out of reach, and Qt Test's log, written into a pipe, is read
// here: each row's verdict starts the next row's time, and a row that has
// not ended within its time ends the executable, naming the row. The log
// reaches the standard output as before. Where the caller names the log's
// output (-o), that is left as it is, and so is Qt Test's watchdog.
int executa(QObject* teste, std::vector<char*> args)
{
    if (gTempoDaLinha.count() == 0)
        return QTest::qExec(teste, static_cast<int>(args.size()), args.data());
    int fd[2];
    if (::pipe2(fd, O_CLOEXEC) != 0) {
        std::perror("pipe");
        return 2;
    }
    const std::string destino = "/dev/fd/" + std::to_string(fd[1]) + ",txt";
    std::vector<char*> comLog = args;
    comLog.push_back(const_cast<char*>("-o"));
    comLog.push_back(const_cast<char*>(destino.c_str()));

    const auto tempo = gTempoDaLinha;
    const std::string classe = teste->metaObject()->className();
    std::thread leitor([leitura = fd[0], tempo, classe] {
        std::string pendente, ultima;
        auto prazo = std::chrono::steady_clock::now() + tempo;
        char buf[4096];
        for (;;) {
            pollfd p{leitura, POLLIN, 0};
            const int pronto = ::poll(&p, 1, 1000);
            if (pronto > 0) {
                const ssize_t n = ::read(leitura, buf, sizeof buf);
                if (n <= 0)
                    break;  // every writer closed: the class is done
                std::fwrite(buf, 1, static_cast<std::size_t>(n), stdout);
                std::fflush(stdout);
                pendente.append(buf, static_cast<std::size_t>(n));
                for (std::size_t fim; (fim = pendente.find('\n')) != std::string::npos;) {
                    const std::string linha = pendente.substr(0, fim);
                    pendente.erase(0, fim + 1);
                    if (fimDeLinha(linha)) {
                        ultima = linha.substr(9);
                        prazo = std::chrono::steady_clock::now() + tempo;
                    }
                }
            }
            if (std::chrono::steady_clock::now() > prazo) {
                std::fprintf(stderr,
                             "FAIL!  : %s: a row did not end within %lld s (QTEST_FUNCTION_TIMEOUT, in ms, is a "
                             "row's time); the last row that ended: %s\n",
                             classe.c_str(), static_cast<long long>(tempo.count() / 1000),
                             ultima.empty() ? "none" : ultima.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
        ::close(leitura);
    });
    const int status = QTest::qExec(teste, static_cast<int>(comLog.size()), comLog.data());
    ::close(fd[1]);
    leitor.join();
    return status;
}

// The test functions of `t` but those ZARV_SEM_FUNCOES names (a comma
// between two): the rest of a class some of whose functions run in CTest
// entries of their own, in parts. Empty, with a message, where a name is
// none of the class's functions or nothing is left.
std::vector<QByteArray> funcoesRestantes(const QObject& t, const QByteArray& sem)
{
    const QList<QByteArray> fora = sem.split(',');
    std::vector<QByteArray> todas, restantes;
    const QMetaObject* mo = t.metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        const QByteArray nome = m.name();
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount() != 0 ||
            nome.endsWith("_data") || nome == "init" || nome == "cleanup" || nome == "initTestCase" ||
            nome == "cleanupTestCase")
            continue;
        todas.push_back(nome);
        if (!fora.contains(nome))
            restantes.push_back(nome);
    }
    for (const QByteArray& f : fora)
        if (std::find(todas.begin(), todas.end(), f) == todas.end()) {
            std::cerr << "ZARV_SEM_FUNCOES: " << mo->className() << " has no test function " << f.constData() << "\n";
            return {};
        }
    if (restantes.empty())
        std::cerr << "ZARV_SEM_FUNCOES: no test function of " << mo->className() << " is left\n";
    return restantes;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each row's time is kept by `executa`; Qt Test's own watchdog, whose
    // time would add the rows up, is given a day (it reads the variable at
    // its first row). Not where the caller names the log's output.
    bool guarda = true;
    for (int i = 1; i < argc; ++i)
        guarda = guarda && std::strcmp(argv[i], "-o") != 0;
    if (guarda) {
        gTempoDaLinha = tempoDaLinha();
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int status = 0;
    auto& tests = zarv::test::windowTests();
    if (argc > 1 && tests.count(argv[1])) {
        // What follows the class name goes to Qt Test: a test function, a
        // row ("function:row"), the options of its output.
        std::unique_ptr<QObject> t(tests[argv[1]]());
        std::vector<char*> args{argv[0]};
        args.insert(args.end(), argv + 2, argv + argc);
        std::vector<QByteArray> restantes;
        if (const QByteArray sem = qgetenv("ZARV_SEM_FUNCOES"); !sem.isEmpty() && argc == 2) {
            restantes = funcoesRestantes(*t, sem);
            if (restantes.empty())
                return 2;
            for (QByteArray& f : restantes)
                args.push_back(f.data());
        }
        return executa(t.get(), args);
    }
    if (argc > 1) {
        std::cerr << "no window test named " << argv[1] << "\n";
        return 2;
    }
    for (auto& [name, make] : tests) {
        std::unique_ptr<QObject> t(make());
        status |= executa(t.get(), {argv[0]});
    }
    return status;
}
