// Every library's services header, under the name its operations carry in the ledger
// ("Library.Operation").
#pragma once

#include <vector>

namespace testsupport {

// The rows fill both fields with string literals, so copying one copies two pointers and nothing
// has to be freed.
struct TServicesHeader {
    // Joined to an operation's name with a dot, as in "Geometry.DesignSize"; the spelling must
    // match the ledger's.
    const char* library;
    const char* header; // from the source root
};

// Built on the first call and shared by later ones. A header left out is not scanned, so its
// operations look undeclared to the start-up test.
inline const std::vector<TServicesHeader>& ServicesHeaders() {
    static const std::vector<TServicesHeader> headers = {
        {"Foundation", "foundation/foundation_services.h"},
        {"Engine", "engine/engine_services.h"},
        {"Geometry", "geometry/geometry_services.h"},
        {"Design", "design/design_services.h"},
        {"Trimming", "trimming/trimming_services.h"},
        {"Sections", "sections/section_services.h"},
        {"Drawing", "drawing/drawing_services.h"},
        {"Framework", "framework/framework_services.h"},
        {"Document", "document/document_services.h"},
        {"Results", "results/results_services.h"},
        {"Views", "views/views_services.h"},
        {"Render", "render/render_services.h"},
        {"Tanks", "tanks/tank_services.h"},
        {"DesignDialogs", "designdialogs/design_dialog_services.h"},
        {"Stability", "stability/stability_services.h"},
    };
    return headers;
}

} // namespace testsupport
