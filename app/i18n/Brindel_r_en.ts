<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>ProgramVariant</name>
    <message>
        <source>Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová selekce</source>
        <translation>Selection algorithm - TournamentSelect_r - with replacement - Tournament selection</translation>
    </message>
    <message>
        <source>Algoritmus selekce - TournamentSelect_r - Turnajová selekce  - se substitucí - stiskni tlačítko přehrát.</source>
        <translation>Selection algorithm - TournamentSelect_r - Tournament selection - with replacement - press the Play button.</translation>
    </message>
    <message>
        <source>Vstupy algoritmu &quot;TournamentSelect_r&quot; =&gt; Vstupní populace XPop (viz tabulka 1); m = %1; mMp = %2; k = %3</source>
        <translation>Inputs of the algorithm &quot;TournamentSelect_r&quot; =&gt; input population XPop (see table 1); m = %1; mMp = %2; k = %3</translation>
    </message>
    <message>
        <source>Vítězové zápasů vybraní z počáteční populace do populace k páření;(algoritmus - řádek 10)</source>
        <translation>Winners of the matches, chosen from the initial population into the mating pool; (algorithm - line 10)</translation>
    </message>
</context>
</TS>
