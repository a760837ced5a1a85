/**
 * Tolvane sample configuration: the boot file.
 * Пример конфигурации Tolvane: загрузочный файл.
 */
{
  // Version of the config format.
  "configVersion": "6.1.0",
  // Date of the last save; Tolvane can update it on save.
  "date": "12.12.2026",
  "autoReloadConfig": false,
  "language": "auto",
  // Each section lives in its own file.
  "login": ${"login.xc":"login"},
  "hangar": ${"hangar.xc":"hangar"},
  "battle": ${"battle/battle.xc":"battle"},
  "colors": ${"colors.xc"},
  // This file does not exist: Tolvane lists it as missing.
  "sounds": ${"sounds.xc":"sounds"}
}
