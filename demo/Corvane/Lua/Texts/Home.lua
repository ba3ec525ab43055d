return {
  home_welcome = {
    en = "Gather your squad. The mist is rising.",
    de_de = "Sammle deinen Trupp. Der Nebel steigt.",
    ru_ru = "Собери отряд. Туман сгущается.",
  },
  home_client = {en = "Client", de_de = "Client", ru_ru = "Клиент"},
  home_explore = {en = "Explore", de_de = "Entdecken", ru_ru = "Обзор"},
  home_news = {en = "News", de_de = "Neuigkeiten", ru_ru = "Новости"},
  home_ping = {en = "Greet the game server", de_de = "Spielserver grüßen", ru_ru = "Связаться с сервером"},
  home_ping_reply = {
    en = "The server answers: {0}",
    de_de = "Der Server antwortet: {0}",
    ru_ru = "Ответ сервера: {0}",
  },
  home_ping_failed = {
    en = "The server does not answer.",
    de_de = "Der Server antwortet nicht.",
    ru_ru = "Сервер не отвечает.",
  },
  home_login = {en = "Log in", de_de = "Anmelden", ru_ru = "Войти"},
  home_login_reply = {en = "Logged in as {0}", de_de = "Angemeldet als {0}", ru_ru = "Вы вошли как {0}"},
  home_restart = {en = "Restart the game", de_de = "Spiel neu starten", ru_ru = "Перезапустить игру"},
  home_restart_question = {
    en = "Restart the game now?",
    de_de = "Das Spiel jetzt neu starten?",
    ru_ru = "Перезапустить игру сейчас?",
  },
  home_language_changed = {
    en = "The game now speaks English.",
    de_de = "Das Spiel spricht jetzt Deutsch.",
    ru_ru = "Теперь игра на русском языке.",
  },
  home_edition = {
    en = "Client {client} · content edition {edition}",
    de_de = "Client {client} · Ausgabe {edition}",
    ru_ru = "Клиент {client} · выпуск {edition}",
  },
  news_shipped = {
    en = "This card came with the app.",
    de_de = "Diese Karte kam mit der App.",
    ru_ru = "Эта карточка пришла вместе с приложением.",
  },
  news_updated = {
    en = "This card came with the <b>content update</b>. Have 100 <sprite=0> for your patience.",
    de_de = "Diese Karte kam mit dem <b>Update</b>. Nimm 100 <sprite=0> für deine Geduld.",
    ru_ru = "Эта карточка пришла с <b>обновлением</b>. Вот 100 <sprite=0> за терпение.",
  },
}
