#!/usr/bin/env bash
# Plays through the screens with the driver and writes a screenshot of each to
# docs/screenshots/ (then, with PIL available, the contact sheet docs/contact-sheet.png).
# Usage: tools/take-screenshots.sh [path-to-quillmarsh]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/quillmarsh}
out=docs/screenshots
mkdir -p "$out"
docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
"$game" --headless --seed 1 --documents "$docs" <<EOF_SCRIPT > /dev/null
screenshot $out/title.png
wait 5600
screenshot $out/menu.png
tap Settings, 設定, Opciones
screenshot $out/settings.png
tap <<
tap English
wait 600
screenshot $out/difficulty.png
tap Normal
screenshot $out/story-choice.png
tap Skip story
wait 3000
screenshot $out/journey-opening.png
goto menu
tap 日本語
wait 600
screenshot $out/difficulty-japanese.png
tap 普通
tap ストーリーを飛ばす
wait 6000
screenshot $out/journey-opening-japanese.png
goto menu
tap English
wait 600
tap Normal
tap Skip story
wait 8000
tap [Continue...]
wait 300
tap [Continue...]
tapimg img/arrowUp.png
tapimg img/arrowUp.png
tapimg img/arrowUp.png
rng 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000 5000
wait 20000
screenshot $out/journey-travelling.png
tapimg img/arrowDown.png
tapimg img/arrowDown.png
tapimg img/arrowDown.png
wait 300
screenshot $out/journey-resting-menu.png
tapimg img/statusButton.png
wait 300
screenshot $out/journey-status-report.png
tap [Continue...]
tap Save
wait 300
screenshot $out/journey-save-question.png
tap ✘
set language "English"
set setVariable "adventurer2"
set backgroundImage "backgrounds/you.png"
set nextScreenName "menu"
set prompt1EN "Your name is "
set prompt2EN ", right?"
set defaultName "Lilac"
goto nameAdventurer
frames 2
type violet
frames 2
screenshot $out/keyboard-name-prompt.png
key enter
frames 3
wait 300
screenshot $out/name-confirmation.png
tap ✔
wait 600
set language "English"
goto tavern
wait 4000
screenshot $out/story-tavern.png
set language "Japanese"
goto ourHeroine
wait 4000
screenshot $out/story-our-heroine-japanese.png
set language "English"
goto shopMenu
wait 300
screenshot $out/shop-menu.png
tap Purchase Food Item count 25 KG,Price:10g
wait 3000
screenshot $out/shop-purchase-food.png
set backgroundImage "backgrounds/Maelstrom-Peak.png"
goto showLandmark
wait 6000
screenshot $out/landmark-maelstrom-peak.png
set backgroundImage "backgrounds/Angry-Goblin2.png"
goto showLandmark
wait 6000
screenshot $out/landmark-goblin-battle.png
set backgroundImage "backgrounds/crown-of-eternity.png"
goto showLandmark
wait 12000
screenshot $out/ending-crown-of-eternity.png
goto levelEditor
wait 300
screenshot $out/level-editor.png
goto mainGameScreen
wait 300
set numberOfPowerUps 5
goto thornhop
wait 1500
screenshot $out/hunt-board.png
goto GameOver
screenshot $out/game-over.png
quit
EOF_SCRIPT
if /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
  /usr/bin/python3 tools/make_contact_sheet.py "$out" docs/contact-sheet.png
  /usr/bin/python3 tools/make_asset_sheet.py assets docs/asset-sheet.png
fi
