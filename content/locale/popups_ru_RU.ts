<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Добро пожаловать в Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Вот подарок для начала игры:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Жетоны</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Усилители</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Играть!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Перезагрузить</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>survey_popup_title</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>survey_popup_reward</source>
        <translation>Спасибо! Ваша награда: %1.</translation>
    </message>
    <message>
        <source>survey_popup_thx_no_reward</source>
        <translation>Спасибо за участие в опросе!</translation>
    </message>
    <message>
        <source>survey_popup_back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>link_email_popup_description</source>
        <translation>Привяжите адрес e-mail к аккаунту Facebook и не пропускайте бонусы.</translation>
    </message>
    <message>
        <source>link_email_popup_description_non_fb</source>
        <translation>Добавьте адрес e-mail, чтобы сохранить прогресс и не пропускать бонусы.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx</source>
        <translation>Спасибо! Адрес e-mail привязан к вашему аккаунту Facebook.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx_non_fb</source>
        <translation>Спасибо! Адрес e-mail сохранён в вашем аккаунте.</translation>
    </message>
    <message>
        <source>link_email_popup_email_pattern</source>
        <translation>vash@email.com</translation>
    </message>
    <message>
        <source>link_email_popup_title</source>
        <translation>Будьте на связи</translation>
    </message>
    <message>
        <source>link_email_popup_title_thx</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>link_email_popup_hint</source>
        <translation>Мы никому не передаём ваш адрес.</translation>
    </message>
    <message>
        <source>link_email_popup_send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>global_finish</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>apprater_feedback_email_prompt</source>
        <translation>Ваш адрес e-mail</translation>
    </message>
    <message>
        <source>apprater_feedback_entry_prompt</source>
        <translation>Расскажите, как нам улучшить игру...</translation>
    </message>
    <message>
        <source>apprater_feedback_title</source>
        <translation>Ваши предложения</translation>
    </message>
    <message>
        <source>apprater_feedback_send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>apprater_not_now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>apprater_feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>apprater_title</source>
        <translation>Оцените %1</translation>
    </message>
    <message>
        <source>apprater_prompt</source>
        <translation>Нравится играть в %1? Найдите минутку, чтобы оценить игру!
Спасибо за поддержку!</translation>
    </message>
    <message>
        <source>apprater_rate</source>
        <translation>Оценить %1</translation>
    </message>
</context>
</TS>
