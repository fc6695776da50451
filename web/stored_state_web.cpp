// The page's design document as the browser keeps it across a reload: both pile kinds' cases
// as the project file writes a cap's case (read back by the project file's reader) and the
// current kind. A state kept by an earlier version of the page, its cases in the module's own
// field names, is still taken, each case when it is one the dialogs could have produced.
#include "document/json_tree.h"
#include "document/kelmora_doc.h"
#include "document/project.h"
#include "engine/design_case.h"
#include "engine/jgj94_2008/materials.h"
#include "web/page_call.h"
#include "web/web_document.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <optional>
#include <string>

namespace {

std::optional<double> NumberAt(const JsonValue& object, std::string_view key)
{
    const std::optional<JsonValue> value = object.Find(key);
    return value && value->IsNumber() ? value->Number() : std::nullopt;
}

std::optional<int> RowAt(const JsonValue& object, std::string_view key, std::size_t rows)
{
    const std::optional<JsonValue> value = object.Find(key);
    const std::optional<double> number
        = value && value->IsInteger() ? value->Number() : std::nullopt;
    if (!number || *number < 0 || *number >= static_cast<double>(rows))
        return std::nullopt;
    return static_cast<int>(*number);
}

//! A case kept by an earlier version of the page (the module's field names: capForm,
//! gradeIndex, d, spacingRatio …), when the dialogs could have produced it; else nothing.
std::optional<DesignCase> EarlierCase(const JsonValue& stored, PileKind kind)
{
    if (!stored.IsObject())
        return std::nullopt;
    DesignCase designCase;
    designCase.pileKind = kind;
    const std::optional<double> form = NumberAt(stored, "capForm");
    const std::optional<int> grade = RowAt(stored, "gradeIndex", kConcreteGrades.size());
    if (!form || std::find(kCapForms.begin(), kCapForms.end(), *form) == kCapForms.end() || !grade)
        return std::nullopt;
    designCase.capForm = static_cast<CapForm>(*form);
    designCase.gradeIndex = *grade;
    const std::pair<const char*, double DesignCase::*> sizes[] = { { "d", &DesignCase::d },
        { "spacingRatio", &DesignCase::spacingRatio }, { "edgeRatio", &DesignCase::edgeRatio },
        { "b", &DesignCase::b }, { "h", &DesignCase::h }, { "R", &DesignCase::R } };
    for (const auto& [key, member] : sizes) {
        const std::optional<double> value = NumberAt(stored, key);
        if (!value)
            return std::nullopt;
        designCase.*member = *value;
    }
    // The current code's inputs, each kept when it is one the dialog could have produced (a
    // state saved before they existed has none of them).
    const std::optional<double> edition = NumberAt(stored, "edition");
    if (edition == 2008)
        designCase.edition = CodeEdition::Jgj94_2008;
    if (const std::optional<int> steel = RowAt(stored, "steelIndex", kSteelGrades.size()))
        designCase.steelIndex = *steel;
    const std::pair<const char*, double DesignCase::*> loads[] = { { "F", &DesignCase::F },
        { "Mx", &DesignCase::Mx }, { "My", &DesignCase::My }, { "as", &DesignCase::as } };
    for (const auto& [key, member] : loads) {
        if (const std::optional<double> value = NumberAt(stored, key))
            designCase.*member = *value;
    }
    return designCase;
}

//! The case kept for kind in the state's document (the project file's case) or, from an
//! earlier version, among its cases; the default case of kind when neither holds one.
DesignCase KeptCase(const JsonValue& state, PileKind kind)
{
    DesignCase designCase;
    designCase.pileKind = kind;
    const bool round = kind == PileKind::Round;
    if (const std::optional<JsonValue> document = state.Find("document")) {
        const std::optional<JsonValue> kept
            = document->IsObject() ? document->Find(round ? "round" : "square") : std::nullopt;
        std::string error;
        if (kept && ReadDesignCaseJson(kept->Text(), designCase, error))
            designCase.pileKind = kind;
        return designCase;
    }
    const std::optional<JsonValue> cases = state.Find("cases");
    const std::optional<JsonValue> stored
        = cases && cases->IsObject() ? cases->Find(round ? "888" : "900") : std::nullopt;
    return stored ? EarlierCase(*stored, kind).value_or(designCase) : designCase;
}

//! {kind, round, square} as JSON, the cases as the project file writes them.
std::string DocumentState()
{
    const CKelmoraDoc& document = PageDocument();
    return JsonObject()
        .Number("kind", static_cast<int>(document.CurrentPileKind()))
        .Json("round", DesignCaseJson(document.RoundCase()))
        .Json("square", DesignCaseJson(document.SquareCase()))
        .Done();
}

//! Restores the document from the state the page kept (its JSON text): both kinds' cases and
//! the current kind, as DocumentState wrote them (under "document") or as an earlier version
//! of the page did. Anything else leaves the defaults.
void RestoreDocumentState(const std::string& text)
{
    JsonTree tree;
    JsonFault fault;
    if (!tree.Read(text, JsonLimits {}, fault) || !tree.Root().IsObject())
        return;
    const JsonValue state = tree.Root();
    const std::optional<JsonValue> document = state.Find("document");
    const JsonValue& holder = document && document->IsObject() ? *document : state;
    const PileKind kind = NumberAt(holder, "kind") == static_cast<int>(PileKind::Square)
        ? PileKind::Square
        : PileKind::Round;
    PageDocument().LoadCases(
        KeptCase(state, PileKind::Round), KeptCase(state, PileKind::Square), kind);
}

} // namespace

EMSCRIPTEN_BINDINGS(kelmora_stored_state)
{
    emscripten::function("documentState", &DocumentState);
    emscripten::function("restoreDocumentState", &RestoreDocumentState);
}
