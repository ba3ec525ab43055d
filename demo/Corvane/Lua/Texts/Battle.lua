return {
  screen_Battle = {en = "Battle", de_de = "Kampf", ru_ru = "Бой"},
  battle_firebolt = {en = "Firebolt", de_de = "Feuerblitz", ru_ru = "Огненная стрела"},
  battle_volley = {en = "Volley", de_de = "Salve", ru_ru = "Залп"},
  battle_quality_low = {en = "Quality: low", de_de = "Qualität: niedrig", ru_ru = "Качество: низкое"},
  battle_quality_high = {en = "Quality: high", de_de = "Qualität: hoch", ru_ru = "Качество: высокое"},
  battle_hits = {en = "Hits: {0}", de_de = "Treffer: {0}", ru_ru = "Попаданий: {0}"},
}
