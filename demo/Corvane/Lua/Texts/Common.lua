return {
  back = {en = "Back", de_de = "Zurück", ru_ru = "Назад"},
  cancel = {en = "Cancel", de_de = "Abbrechen", ru_ru = "Отмена"},
  confirm = {en = "Yes", de_de = "Ja", ru_ru = "Да"},
  loading = {en = "Loading…", de_de = "Wird geladen …", ru_ru = "Загрузка…"},
  skip = {en = "Skip", de_de = "Überspringen", ru_ru = "Пропустить"},
}
