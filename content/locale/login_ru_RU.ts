<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>mobile</name>
    <message>
        <source>login_facebook_button_label</source>
        <translation>Войти через Facebook</translation>
    </message>
    <message>
        <source>login_guest_button_label</source>
        <translation>Играть как гость</translation>
    </message>
    <message>
        <source>login_facebook_prompt_label</source>
        <translation>Сохраняйте прогресс
и играйте с друзьями!</translation>
    </message>
    <message>
        <source>register_guest_title</source>
        <translation>Играть как гость</translation>
    </message>
    <message>
        <source>register_guest_prompt</source>
        <translation>Выберите имя и аватар</translation>
    </message>
    <message>
        <source>register_guest_login</source>
        <translation>Играем!</translation>
    </message>
    <message>
        <source>register_guest_name_invalid</source>
        <translation>Недопустимое имя, измените его</translation>
    </message>
    <message>
        <source>register_guest_name_empty</source>
        <translation>Недопустимое имя, введите что-нибудь</translation>
    </message>
    <message>
        <source>register_guest_name_hint</source>
        <translation>Введите имя, например Lucky_Star7</translation>
    </message>
    <message>
        <source>register_guest_name_rule</source>
        <translation>3–50 символов: латинские буквы A–Z, цифры, . - или _</translation>
    </message>
    <message>
        <source>register_guest_age_prompt</source>
        <translation>Когда вы родились?</translation>
    </message>
    <message>
        <source>register_guest_age_continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>register_guest_pin_submit</source>
        <translation>Отправить PIN</translation>
    </message>
    <message>
        <source>register_guest_pin_instructions</source>
        <translation>Попросите PIN у родителя или опекуна и введите его здесь.</translation>
    </message>
</context>
</TS>
