return {
  screen_Cutscene = {en = "Cutscene: the beacon", de_de = "Szene: das Leuchtfeuer", ru_ru = "Сцена: маяк"},
  story_warden = {en = "Warden Maren", de_de = "Hüterin Maren", ru_ru = "Хранительница Марен"},
  story_scout = {en = "Tobin, the scout", de_de = "Tobin, der Späher", ru_ru = "Разведчик Тобин"},
  story_tap = {en = "Tap to go on", de_de = "Tippen zum Fortfahren", ru_ru = "Коснитесь, чтобы продолжить"},
  cutscene_mist = {
    en = "The mist has crossed the ford, Warden. And something walks in it.",
    de_de = "Der Nebel hat die Furt überquert, Hüterin. Und etwas geht darin um.",
    ru_ru = "Туман перешёл брод. И в нём кто-то идёт.",
  },
  cutscene_light = {
    en = "Then the valley must know tonight. Light the beacon.",
    de_de = "Dann muss das Tal es heute Nacht erfahren. Entzünde das Feuer.",
    ru_ru = "Долина должна узнать сегодня же. Зажигай маяк.",
  },
  cutscene_burns = {
    en = "It burns. Now let us hope that someone is awake.",
    de_de = "Es brennt. Hoffen wir, dass jemand wach ist.",
    ru_ru = "Горит. Будем надеяться, что кто-то не спит.",
  },
}
