/*
 * Has an outside Python process read a DXF file with ezdxf and counts the model space entities by
 * type and layer. The script's exit code separates a reader that is not available from a file that
 * cannot be read.
 */
#include "support/DxfReadBack.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace zarv::test {

namespace {

constexpr const char* kPython = "/usr/bin/python3";

// Exit code 3 means ezdxf is missing and gives no result; a file it cannot read exits with 0, so
// the ERRO line reaches the caller.
constexpr const char* kScript = R"PY(
import sys
try:
    import ezdxf
except ImportError:
    sys.exit(3)
try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as e:
    print("ERRO", e)
    sys.exit(0)
for e in doc.modelspace():
    print(e.dxftype(), e.dxf.layer)
)PY";

} // namespace

std::optional<LeituraDxf> fLeDxfComEzdxf(const std::string& arquivo)
{
    namespace fs = std::filesystem;
    if (!fs::exists(kPython))
        return std::nullopt;
    const fs::path dir = fs::temp_directory_path();
    const fs::path script = dir / ("zv_dxf_read_" + std::to_string(::getpid()) + ".py");
    const fs::path saida = dir / ("zv_dxf_read_" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python starts.
    std::ofstream(script) << kScript;
    const std::string cmd = std::string(kPython) + " '" + script.string() + "' '" + arquivo + "' > '" +
                            saida.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(saida);
    std::stringstream ss;
    ss << in.rdbuf();
    fs::remove(script);
    fs::remove(saida);
    if (rc != 0)
        return std::nullopt;
    LeituraDxf r;
    std::string linha;
    while (std::getline(ss, linha)) {
        if (linha.rfind("ERRO", 0) == 0)
            r.erro = linha;
        else if (!linha.empty())
            ++r.entidades[linha];
    }
    return r;
}

} // namespace zarv::test
