return {
  screen_Timeline = {
    en = "Timeline: the night watch",
    de_de = "Zeitleiste: die Nachtwache",
    ru_ru = "Таймлайн: ночной дозор",
  },
  timeline_answer = {
    en = "Any answer from the far hills?",
    de_de = "Eine Antwort von den fernen Hügeln?",
    ru_ru = "Есть ответ с дальних холмов?",
  },
  timeline_wait = {
    en = "Nothing yet. No, wait. Look, below the moon!",
    de_de = "Noch nichts. Nein, warte. Sieh, unter dem Mond!",
    ru_ru = "Пока нет. Постой. Смотри, под луной!",
  },
}
