<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>tutorial</name>
    <message>
        <source>tutorial_prompt_popup_purchase_cards</source>
        <translation>Toque no bilhete para pegar sua primeira cartela. Essa é por nossa conta!</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_1</source>
        <translation>Saiu o 7! Toque no 7 da sua cartela para marcá-lo.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_2</source>
        <translation>Lá vem o 16! Marque-o na sua cartela.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_3</source>
        <translation>57! Mais uma marcação e sua linha está quase pronta.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_power_up_ready</source>
        <translation>Seu power-up está carregado! Toque nele para marcar um número de graça.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_calling_bingo</source>
        <translation>Uma diagonal completa! Toque em BINGO! para garantir sua vitória.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_play</source>
        <translation>Você está pronto! Toque em JOGAR para sua primeira partida de verdade.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_daily_verse</source>
        <translation>Volte todo dia para um novo versículo e um presente diário.</translation>
    </message>
    <message>
        <source>tutorial_exit</source>
        <translation>Pular tutorial</translation>
    </message>
    <message>
        <source>tutorial_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialExplanationPrompt</source>
        <translation>Bem-vindo ao bingo!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialExplanationPrompt</source>
        <translation>Vamos jogar uma partida de treino juntos. Os números são sorteados, você os marca na cartela, e uma linha completa vence!</translation>
    </message>
    <message>
        <source>tutorial_title_bingoBallsPrompt</source>
        <translation>As bolas sorteadas</translation>
    </message>
    <message>
        <source>tutorial_body_bingoBallsPrompt</source>
        <translation>Cada número novo aparece na faixa iluminada. Fique de olho e procure-o na sua cartela!</translation>
    </message>
    <message>
        <source>tutorial_title_findBubblePrompt</source>
        <translation>Você achou um tesouro!</translation>
    </message>
    <message>
        <source>tutorial_body_findBubblePrompt</source>
        <translation>Algumas casas escondem um baú. Marque-as e abra os baús com chaves depois da partida.</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialCompletedPrompt</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialCompletedPrompt</source>
        <translation>Você ganhou seu primeiro bingo. Agora sabe tudo o que precisa. Boa sorte nas cidades!</translation>
    </message>
    <message>
        <source>slots_tutorial_open_slots</source>
        <translation>Novidade: caça-níqueis! Toque na aba Cassino para conhecê-los.</translation>
    </message>
    <message>
        <source>slots_tutorial_tap_tab</source>
        <translation>Toque na aba Cassino.</translation>
    </message>
    <message>
        <source>slots_tutorial_got_it</source>
        <translation>Entendi</translation>
    </message>
</context>
</TS>
