// The material codes and grades: classes, data-box texts, previous entries
// and what the material step stores.
#include <gtest/gtest.h>

#include "core/loadcap/Materiais.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

TEST(Materiais, ClassesAndDataBoxTexts)
{
    EXPECT_EQ(fClasseMaterial(3), 3);
    EXPECT_EQ(fClasseMaterial(4), 4);
    EXPECT_EQ(fTextoMaterial(8, 1), "09/MQ");
    EXPECT_EQ(fTextoMaterial(9, 2), "10/ME");  // the number is the text's, code 9 is "10"
    EXPECT_EQ(std::string(kTextosMaterial[10]).back(), ' ');
}

TEST(Materiais, OkStoresCodesGradesClassesAndPrevious)
{
    test::TestEnvironment env;
    // Nothing has been stored yet, so there is no previous entry to show.
    EXPECT_FALSE(fPrevioMateriais());
    sGravaMateriais({8, 6, 1, 0});
    EXPECT_EQ(gEntCap.gMaterial[0], 8);
    EXPECT_EQ(gEntCap.gMaterial[1], 6);
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 4);
    EXPECT_EQ(gEntCap.gGrauQualidade2, 0);
    EXPECT_EQ(gDadosAjuste.gMaterialCaixa, 3);
    EXPECT_EQ(gDadosProjeto[182], "8");
    EXPECT_EQ(gDadosProjeto[147], "0");
    // The text is rebuilt from the slots: code 8 with grade 1 gives "09/MQ", code 6 with grade 0
    // gives "07/ML".
    EXPECT_EQ(*fPrevioMateriais(), "09/MQ 07/ML");
    const MateriaisPar m = fMateriaisDosSlots();
    EXPECT_EQ(m.material2, 6);
    EXPECT_EQ(m.grau2, 0);
    // A slot may hold a grade outside the known ones. The text then keeps the code and leaves the
    // part after the slash empty, while fMateriaisDosSlots falls back to kGrauPadrao.
    gDadosProjeto[147] = "7";
    EXPECT_EQ(*fPrevioMateriais(), "09/MQ 07/");
    EXPECT_EQ(fMateriaisDosSlots().grau2, kGrauPadrao);
}
