#!/usr/bin/env bash
# Brings the translation files up to date with the texts in the sources: new texts come in
# unfinished, texts no longer used go. Translate the unfinished ones (Qt Linguist, or by
# hand in the .ts file) and commit both. Usage: scripts/update-translations.sh [TS-FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(ui/translations/kelmora_en.ts)
# The document marks its texts with UI_TEXT_NOOP and UiText, the engine its captions with
# CAPTION_TEXT, and the keys of messages are TEXT_KEY; lupdate reads them as Qt's own markers.
# The page's own words are QT_TRANSLATE_NOOP in web/page/words.js.
"$lupdate" -silent -locations none -no-obsolete -source-language zh_CN \
  -tr-function-alias QT_TRANSLATE_NOOP+=UI_TEXT_NOOP,QT_TRANSLATE_NOOP+=CAPTION_TEXT,QT_TRANSLATE_NOOP+=TEXT_KEY,translate+=UiText \
  ui document engine/bar_selection.cpp engine/design_case.cpp engine/design_evaluation.cpp engine/checks.cpp output/output_messages.cpp output/plan_export.cpp plan/project_drawing.cpp plan/plan_file_types.h web/page/words.js -ts "${files[@]}"
