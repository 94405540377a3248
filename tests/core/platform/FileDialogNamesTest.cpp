// The name a save dialog of an export hands on: one typed without an ending
// takes the ending of the filter's type; one with an ending stays as typed.
#include <gtest/gtest.h>

#include <string>

#include "core/platform/FileDialogs.h"

namespace zarv {
namespace {

struct CasoFileDialogNames {
    const char* filtro;
    const char* escolhido;
    const char* esperado;
};

TEST(FileDialogNames, ANameWithoutAnEndingTakesTheFiltersOne)
{
    const CasoFileDialogNames casos[] = {
        {"DXF|*.dxf", "/tmp/zvdxf/peca", "/tmp/zvdxf/peca.dxf"},
        {"DXF|*.dxf", "/tmp/zvdxf/peca.", "/tmp/zvdxf/peca.dxf"},
        {"DXF|*.dxf", "/tmp/zvdxf/peca.dxf", "/tmp/zvdxf/peca.dxf"},
        {"DXF|*.dxf", "/tmp/zvdxf/peca.DXF", "/tmp/zvdxf/peca.DXF"},
        {"DXF|*.dxf", "/tmp/zvdxf/peca.txt", "/tmp/zvdxf/peca.txt"},  // an ending of its own stays
        {"DXF|*.dxf", "/tmp/pasta.v2/peca", "/tmp/pasta.v2/peca.dxf"},  // a dot in the folder is no ending
        {"Vemor|*.txt", "C:\\zvdxf\\dente", "C:\\zvdxf\\dente.txt"},
        {"Todos|*.*", "/tmp/peca", "/tmp/peca"},  // no ending to give
        {"", "/tmp/peca", "/tmp/peca"},
    };
    for (const CasoFileDialogNames& c : casos)
        EXPECT_EQ(platform::nameWithEnding(c.escolhido, c.filtro), c.esperado) << c.filtro << " " << c.escolhido;
}

} // namespace
} // namespace zarv
