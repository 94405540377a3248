/*
 * Runs the filling of the geometry sheet and flattens the control edits it returns into one list
 * of text lines.
 */
#include "support/ResultTexts.h"

#include "core/pair/DespachoGeo.h"

namespace zarv::test {

std::vector<std::string> textosFolhaGeo()
{
    const results::PreenchimentoGeo p = results::fPreencheGeo();
    std::vector<std::string> v;
    for (const workflow::ControlEdit& e : p.edits.controls) {
        const std::string k = e.window + "." + e.control + "(" + std::to_string(e.index) + ")";
        if (e.caption)
            v.push_back(k + " " + *e.caption);
        if (e.picture)
            v.push_back(k + " picture " + *e.picture);
        // Tests whether a value is set, not the value itself: a control set hidden gives "visible
        // 0", an untouched one no line.
        if (e.visible)
            v.push_back(k + " visible " + (*e.visible ? "1" : "0"));
    }
    return v;
}

} // namespace zarv::test
