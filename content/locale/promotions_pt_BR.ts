<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Já está chegando…</translation>
    </message>
    <message>
        <source>billboard_title_offer</source>
        <translation>Oferta especial</translation>
    </message>
    <message>
        <source>billboard_text_offer</source>
        <translation>Seu pacote está esperando: garanta antes que acabe!</translation>
    </message>
    <message>
        <source>billboard_title_gift</source>
        <translation>Um presente para você!</translation>
    </message>
    <message>
        <source>billboard_text_gift</source>
        <translation>Prêmios grátis por nossa conta: toque para pegar.</translation>
    </message>
    <message>
        <source>billboard_title_store</source>
        <translation>Reabasteça!</translation>
    </message>
    <message>
        <source>billboard_text_store</source>
        <translation>Encha os bolsos na loja e continue jogando.</translation>
    </message>
    <message>
        <source>billboard_title_play</source>
        <translation>Venha jogar!</translation>
    </message>
    <message>
        <source>billboard_text_play</source>
        <translation>Uma sala cheia de jogadores está esperando por você.</translation>
    </message>
    <message>
        <source>billboard_title_spin</source>
        <translation>Seu giro do dia</translation>
    </message>
    <message>
        <source>billboard_text_spin</source>
        <translation>Gire a roleta hoje e ganhe um prêmio grátis.</translation>
    </message>
    <message>
        <source>billboard_title_friends</source>
        <translation>Melhor com amigos</translation>
    </message>
    <message>
        <source>billboard_text_friends</source>
        <translation>Convide seus amigos e mande presentes para eles.</translation>
    </message>
    <message>
        <source>billboard_title_profile</source>
        <translation>Veja até onde você chegou</translation>
    </message>
    <message>
        <source>billboard_text_profile</source>
        <translation>Confira suas conquistas e coleções.</translation>
    </message>
    <message>
        <source>billboard_title_news</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>billboard_text_news</source>
        <translation>Tem novidade esperando por você.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_title</source>
        <translation>Roleta de Prêmios Diária</translation>
    </message>
    <message>
        <source>dpg_popup_day</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>dpg_popup_winner</source>
        <translation>Você ganhou!</translation>
    </message>
    <message>
        <source>dpg_popup_choose</source>
        <translation>Gire a roleta e ganhe um prêmio todo dia!</translation>
    </message>
    <message>
        <source>dpg_popup_return_hint</source>
        <translation>Seu giro grátis está pronto, e amanhã tem outro!</translation>
    </message>
    <message>
        <source>dpg_popup_dontmiss</source>
        <translation>Não perca nenhum dia: os prêmios aumentam!</translation>
    </message>
    <message>
        <source>dpg_popup_tomorrow</source>
        <translation>Um giro grátis todo dia</translation>
    </message>
    <message>
        <source>dpg_popup_component_eligible</source>
        <translation>GIRAR!</translation>
    </message>
    <message>
        <source>dpg_popup_component_platinum_spin</source>
        <translation>GIRO PLATINA</translation>
    </message>
    <message>
        <source>dpg_popup_component_buy</source>
        <translation>NOVO GIRO %1</translation>
    </message>
    <message>
        <source>dpg_popup_component_stop</source>
        <translation>PARAR!</translation>
    </message>
</context>
<context>
    <name>welcomeoffer</name>
    <message>
        <source>welcome_offer_title</source>
        <translation>Oferta de boas-vindas!</translation>
    </message>
    <message>
        <source>welcome_offer_subtitle</source>
        <translation>Só uma vez, só para novos jogadores</translation>
    </message>
    <message>
        <source>welcome_offer_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>welcome_offer_coins</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>welcome_offer_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>welcome_offer_keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>welcome_offer_buy</source>
        <translation>COMPRAR</translation>
    </message>
    <message>
        <source>welcome_offer_value</source>
        <translation>Valor de %1</translation>
    </message>
</context>
</TS>
