-- Hands the text tables to the localization service. A module of Texts/ maps each key to its translations.

local Screens = require("Common.Screens")

local Texts = {}

Texts.languages = {"en", "de_de", "ru_ru"}

local function TableOf(language)
  local texts = {}
  for _, module in ipairs({"Common", "Home", unpack(Screens.listed)}) do
    for key, translations in pairs(require("Texts." .. module)) do texts[key] = translations[language] end
  end
  return texts
end

function Texts.Install()
  local system = LocalizationSystem.Instance
  system:InitDefaultContentTable(TableOf("en"))
  system:InitContentTable(TableOf(system.CurrentLanguage))
end

function Texts.Switch(language, onSwitched)
  LocalizationSystem.Instance:SwitchLanguage(TableOf(language), language, onSwitched, nil)
end

return Texts
