<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>friends</name>
    <message>
        <source>inbox_title</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>inbox_accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>inbox_accept_and_send_back</source>
        <translation>Принять и ответить</translation>
    </message>
    <message>
        <source>inbox_empty_message</source>
        <translation>Входящих пока нет. Отправьте друзьям подарок или позовите ещё друзей в игру!</translation>
    </message>
    <message>
        <source>inbox_empty_no_friends_message</source>
        <translation>Входящих пока нет. Позови друзей в игру и дарите друг другу подарки!</translation>
    </message>
    <message>
        <source>inbox_send_label</source>
        <translation>Подарить</translation>
    </message>
    <message>
        <source>inbox_accept_label</source>
        <translation>Пригласить</translation>
    </message>
    <message>
        <source>inbox_invite_label</source>
        <translation>Позвать друзей</translation>
    </message>
    <message>
        <source>permission_title</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <source>permission_header</source>
        <translation>Играйте с друзьями!</translation>
    </message>
    <message>
        <source>permission_body</source>
        <translation>Разреши игре видеть список друзей, чтобы приглашать их и дарить подарки.</translation>
    </message>
    <message>
        <source>permission_note</source>
        <translation>Это можно изменить в любой момент в настройках Facebook.</translation>
    </message>
    <message>
        <source>permission_ask_again</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>permission_give_up</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>dialog_request_header</source>
        <translation>Запрос Facebook</translation>
    </message>
    <message>
        <source>dialog_share_header</source>
        <translation>Поделиться в Facebook</translation>
    </message>
    <message>
        <source>dialog_recipients</source>
        <translation>Получатели: %1</translation>
    </message>
    <message>
        <source>dialog_test_note</source>
        <translation>Тестовое окно настольной версии</translation>
    </message>
    <message>
        <source>dialog_permission_header</source>
        <translation>Разрешение Facebook</translation>
    </message>
    <message>
        <source>dialog_permission_body</source>
        <translation>Caldmere Bingo запрашивает разрешение «%1».</translation>
    </message>
    <message>
        <source>dialog_allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>dialog_send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>dialog_share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>dock_status</source>
        <translation>Играйте с друзьями</translation>
    </message>
    <message>
        <source>dock_invite</source>
        <translation>Позвать</translation>
    </message>
    <message>
        <source>dock_level</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>dock_gift</source>
        <translation>Подарки</translation>
    </message>
    <message>
        <source>dock_profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>dock_send_tokens</source>
        <translation>Подарить жетоны</translation>
    </message>
    <message>
        <source>dock_friends_tab</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <source>invite_title</source>
        <translation>Пригласите друзей</translation>
    </message>
    <message>
        <source>invite_header</source>
        <translation>Выберите, кого пригласить</translation>
    </message>
    <message>
        <source>invite_selected</source>
        <translation>Выбрано: %1 из %2</translation>
    </message>
    <message>
        <source>select_all</source>
        <translation>Выбрать всех</translation>
    </message>
    <message>
        <source>invite_send</source>
        <translation>Пригласить</translation>
    </message>
    <message>
        <source>invite_none</source>
        <translation>Все ваши друзья уже играют!</translation>
    </message>
    <message>
        <source>friends_loading</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>gift_title</source>
        <translation>Отправить подарок</translation>
    </message>
    <message>
        <source>gift_choose</source>
        <translation>1. Выберите подарок</translation>
    </message>
    <message>
        <source>gift_friends</source>
        <translation>2. Выберите друзей</translation>
    </message>
    <message>
        <source>gift_selected</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>gift_send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>gift_tokens</source>
        <translation>Жетоны</translation>
    </message>
    <message>
        <source>gift_keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>gift_powerups</source>
        <translation>Усилители</translation>
    </message>
    <message>
        <source>gift_none</source>
        <translation>Сейчас подарок некому отправить.</translation>
    </message>
</context>
<context>
    <name>social</name>
    <message>
        <source>send_token_message</source>
        <translation>Держи жетоны! Давай сыграем в бинго вместе!</translation>
    </message>
    <message>
        <source>send_coin_message</source>
        <translation>Держи монеты! Давай сыграем в бинго вместе!</translation>
    </message>
    <message>
        <source>send_power_up_message</source>
        <translation>Держи усилитель на следующий раунд!</translation>
    </message>
    <message>
        <source>send_chest_message</source>
        <translation>Держи ключ от сундука с сокровищами!</translation>
    </message>
    <message>
        <source>send_back_token_gift</source>
        <translation>Спасибо за жетоны! Держи и от меня.</translation>
    </message>
    <message>
        <source>send_back_coin_gift</source>
        <translation>Спасибо за монеты! Держи и от меня.</translation>
    </message>
    <message>
        <source>send_back_key_gift</source>
        <translation>Спасибо за ключ! Держи и от меня.</translation>
    </message>
    <message>
        <source>send_back_power_up_gift</source>
        <translation>Спасибо за усилитель! Держи и от меня.</translation>
    </message>
    <message>
        <source>send_back_requested_key</source>
        <translation>Вот ключ, который ты просил!</translation>
    </message>
    <message>
        <source>send_back_requested_power_up</source>
        <translation>Вот усилитель, который ты просил!</translation>
    </message>
    <message>
        <source>send_back_invitation_token_gift</source>
        <translation>Спасибо за приглашение! Держи жетоны.</translation>
    </message>
    <message>
        <source>send_back_invitation_coin_gift</source>
        <translation>Спасибо за приглашение! Держи монеты.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>invite_friends_popup_skin_type_here</source>
        <translation>Введите имя</translation>
    </message>
</context>
</TS>
