<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Containers</name>
    <message>
        <source>Index %1</source>
        <translation>Index of %1</translation>
    </message>
    <message>
        <source>Zadejte nový index %1</source>
        <translation>Enter a new index of %1</translation>
    </message>
    <message>
        <source>Index je vetší než index posledního %1.</source>
        <translation>The index is greater than the index of the last %1.</translation>
    </message>
    <message>
        <source>Index je menší než index prvního %1.</source>
        <translation>The index is less than the index of the first %1.</translation>
    </message>
    <message>
        <source>Definoval jste špatně číselný formát :%1, chcete provést automatickou opravu?</source>
        <translation>You entered a number in the wrong format: %1. Do you want it corrected automatically?</translation>
    </message>
    <message>
        <source>Konvertované číslo je: %1. Vyhovuje Vám tato oprava?</source>
        <translation>The converted number is: %1. Is this correction all right?</translation>
    </message>
    <message>
        <source>%1 (zadejte celé číslo v rozsahu %2): </source>
        <translation>%1 (enter a whole number in the range %2): </translation>
    </message>
    <message>
        <source>Zadané číslo: %1 není v rozsahu %2</source>
        <translation>The number entered, %1, is not in the range %2</translation>
    </message>
    <message>
        <source>Počet sloupců matice kterou chcete vytvořit, musí být nezáporné číslo!</source>
        <translation>The number of columns of the matrix you want to create must not be negative!</translation>
    </message>
    <message>
        <source>Počet sloupců matice</source>
        <translation>Number of matrix columns</translation>
    </message>
    <message>
        <source>Zadejte počet sloupců matice</source>
        <translation>Enter the number of matrix columns</translation>
    </message>
    <message>
        <source>Počet řádků matice kterou chcete vytvořit, musí být nezáporné číslo!</source>
        <translation>The number of rows of the matrix you want to create must not be negative!</translation>
    </message>
    <message>
        <source>Počet řádků matice</source>
        <translation>Number of matrix rows</translation>
    </message>
    <message>
        <source>Zadejte počet řádků matice</source>
        <translation>Enter the number of matrix rows</translation>
    </message>
    <message>
        <source>Počet prvků v seznamu nazvů sloupců je větší než počet sloupců matice! Seznam sloupců bude oříznut na rozměr matice.</source>
        <translation>The list of column names has more names than the matrix has columns! The list will be cut to the size of the matrix.</translation>
    </message>
    <message>
        <source>Počet prvků v seznamu nazvů sloupců je menší než počet sloupců matice! Seznam sloupců bude doplněn prazdnými poli na rozměr matice.</source>
        <translation>The list of column names has fewer names than the matrix has columns! The list will be filled up with empty names to the size of the matrix.</translation>
    </message>
    <message>
        <source>Vektor, kterým chcete naplnit matici nakonci v metodě &quot;AddListItem&quot; instance třídy &quot;TMyRealMat&quot;, je prázdný!</source>
        <translation>The vector you want to append to the matrix in the method &quot;AddListItem&quot; of the class &quot;TMyRealMat&quot; is empty!</translation>
    </message>
    <message>
        <source>Vektor, podle ktereho sestupne tridite matici je prazdny.</source>
        <translation>The vector you sort the matrix by is empty.</translation>
    </message>
    <message>
        <source>Vektor, podle ktereho sestupne tridite matici, ma odlisnou delku od poctu radek matice.</source>
        <translation>The vector you sort the matrix by differs in length from the number of rows of the matrix.</translation>
    </message>
    <message>
        <source>řádku matice</source>
        <translation>matrix row</translation>
    </message>
    <message>
        <source>Metodu &quot;%1&quot; nelze uplatnit na prázdnou matici! Naplňte prosím nejprve tuto matici.</source>
        <translation>The method &quot;%1&quot; cannot be applied to an empty matrix! Please fill this matrix first.</translation>
    </message>
    <message>
        <source>Počet sloupců matice je větší než počet prvků vektoru!</source>
        <translation>The matrix has more columns than the vector has elements!</translation>
    </message>
    <message>
        <source>Počet sloupců matice je menší než počet prvků vektoru!</source>
        <translation>The matrix has fewer columns than the vector has elements!</translation>
    </message>
    <message>
        <source>Chcete odstranit více prvků, než je ve vektoru (tj. od indexu do konce)!</source>
        <translation>You want to remove more elements than the vector holds (from the index to the end)!</translation>
    </message>
    <message>
        <source>Metodu &quot;%1&quot; nelze uplatnit na prázdný seznam celých čísel! Naplňte prosím nejprve tento seznam.</source>
        <translation>The method &quot;%1&quot; cannot be applied to an empty list of numbers! Please fill this list first.</translation>
    </message>
    <message>
        <source>Chcete vytvořit seznam z více prvků, než vektor obsahuje (tj. od indexu do konce)!</source>
        <translation>You want to make a list of more elements than the vector holds (from the index to the end)!</translation>
    </message>
    <message>
        <source>Metodu &quot;%1&quot; nelze uplatnit na prázdný textový seznam! Naplňte prosím nejprve tento seznam.</source>
        <translation>The method &quot;%1&quot; cannot be applied to an empty list of texts! Please fill this list first.</translation>
    </message>
    <message>
        <source>Počet prvků ve vektoru který chcete vytvořit, musí být nezáporné číslo!</source>
        <translation>The number of elements of the vector you want to create must not be negative!</translation>
    </message>
    <message>
        <source>Počet prvků vektoru</source>
        <translation>Number of vector elements</translation>
    </message>
    <message>
        <source>Zadejte počet prvků vektoru</source>
        <translation>Enter the number of vector elements</translation>
    </message>
    <message>
        <source>Počet vyjmutých prvků vektoru</source>
        <translation>Number of elements taken from the vector</translation>
    </message>
    <message>
        <source>Zadejte počet vyjmutých prvků vektoru</source>
        <translation>Enter the number of elements taken from the vector</translation>
    </message>
    <message>
        <source>prvku vektoru</source>
        <translation>vector element</translation>
    </message>
</context>
<context>
    <name>DemoSteps</name>
    <message>
        <source>Stiskni tlačítko přehrát.</source>
        <translation>Press the Play button.</translation>
    </message>
    <message>
        <source>jedinec</source>
        <translation>individual</translation>
    </message>
    <message>
        <source>Hodnoty fitness funkce u vstupní populace : f(X1,X2)=X1+X2; minimum fitness funkce=%1; maximum fitness funkce=%2;</source>
        <translation>Fitness of the input population: f(X1,X2)=X1+X2; minimum fitness=%1; maximum fitness=%2;</translation>
    </message>
    <message>
        <source>Setříděná populace na základě účelové funkce - viz tab. 1;(algoritmus - řádek 3)</source>
        <translation>Population sorted by the objective function - see table 1; (algorithm - line 3)</translation>
    </message>
    <message>
        <source>Index jedince</source>
        <translation>Index of individual</translation>
    </message>
    <message>
        <source>.jedinec</source>
        <translation>.indiv.</translation>
    </message>
    <message>
        <source>Hodnoty fitness funkce</source>
        <translation>Fitness values</translation>
    </message>
    <message>
        <source>Graf fitness funkce - průměrná hodnota fitness všech jedinců počáteční populace=%1</source>
        <translation>Fitness chart - mean fitness of all individuals of the initial population=%1</translation>
    </message>
    <message>
        <source>Indexy soupeřů;(algoritmus - řádek 6 a 7)</source>
        <translation>Indices of the opponents; (algorithm - lines 6 and 7)</translation>
    </message>
    <message>
        <source>Vítězové</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>Soupeři</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>jedinec k páření</source>
        <translation>individual for mating</translation>
    </message>
    <message>
        <source>Indexy vítězů všech zápasů;(algoritmus - řádek 6 a 7)</source>
        <translation>Indices of the winners of all matches; (algorithm - lines 6 and 7)</translation>
    </message>
    <message>
        <source>V tabulce 2 jsou zobrazeny vítězové všech turnajů.</source>
        <translation>Table 2 shows the winners of all tournaments.</translation>
    </message>
    <message>
        <source>.soupeř</source>
        <translation>.opponent</translation>
    </message>
    <message>
        <source>Jako první zápasník byl vybrán jedinec s indexem: %1, a indexy jeho soupeřů nyní vidíte v tabulce 2.</source>
        <translation>The individual with index %1 was drawn as the first contestant; table 2 now shows the indices of its opponents.</translation>
    </message>
    <message>
        <source>Fitness hodnoty prvku populace k páření</source>
        <translation>Fitness of the members of the mating pool</translation>
    </message>
    <message>
        <source>Graf fitness funkce - průměrná hodnota fitness všech jedinců populace k páření=%1</source>
        <translation>Fitness chart - mean fitness of all individuals of the mating pool=%1</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>Enter, mezerník</source>
        <translation>Enter, Space</translation>
    </message>
    <message>
        <source>další krok</source>
        <translation>next step</translation>
    </message>
    <message>
        <source>Backspace, Alt+šipka vlevo</source>
        <translation>Backspace, Alt+Left</translation>
    </message>
    <message>
        <source>krok zpět, jak byl, se stejnými losy</source>
        <translation>one step back, as it was, with the same draws</translation>
    </message>
    <message>
        <source>Ctrl+plus, Ctrl+minus, Ctrl+0</source>
        <translation>Ctrl+plus, Ctrl+minus, Ctrl+0</translation>
    </message>
    <message>
        <source>okno větší, menší, v původní velikosti</source>
        <translation>the window larger, smaller, at its original size</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>celá obrazovka a zpět</source>
        <translation>full screen and back</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>tato nápověda</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tato lekce má číslo &lt;b&gt;%1&lt;/b&gt;: &lt;tt&gt;%2 --seed %1&lt;/tt&gt; ji spustí znovu se stejnými losy ve všech cyklech.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is lesson &lt;b&gt;%1&lt;/b&gt;: &lt;tt&gt;%2 --seed %1&lt;/tt&gt; runs it again with the same draws in every cycle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nápověda – %1</source>
        <translation>Help – %1</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>zákon turnajové selekce: tisíce cyklů vedle přesného zákona</source>
        <translation>the law of tournament selection: thousands of cycles beside the exact law</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tato lekce má číslo &lt;b&gt;%1&lt;/b&gt;: stránka &lt;tt&gt;%2.html?seed=%1&lt;/tt&gt; ji spustí znovu se stejnými losy ve všech cyklech.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This is lesson &lt;b&gt;%1&lt;/b&gt;: the page &lt;tt&gt;%2.html?seed=%1&lt;/tt&gt; runs it again with the same draws in every cycle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>prohlížeč stránku zvětší, zmenší, vrátí na 100 %</source>
        <translation>the browser enlarges the page, shrinks it, brings it back to 100 %</translation>
    </message>
    <message>
        <source>prohlížeč na celou obrazovku a zpět</source>
        <translation>the browser full screen and back</translation>
    </message>
    <message>
        <source>odkaz %1 na úvodní stránce</source>
        <translation>the link %1 on the start page</translation>
    </message>
    <message>
        <source>soubor %1 ve složce programu</source>
        <translation>the file %1 in the program&apos;s folder</translation>
    </message>
    <message>
        <source>soubor %1 u dokumentace programu, v balíčku pro Debian ve složce /usr/share/doc/brindel</source>
        <translation>the file %1 beside the program&apos;s documentation, in the Debian package in the folder /usr/share/doc/brindel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Autoři: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Authors: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2, © 2026 Brindel developers. Svobodný software pod licencí GNU General Public License verze 3 nebo (podle vaší volby) kterékoli pozdější verze, BEZ JAKÉKOLI ZÁRUKY. Zdrojový kód této verze je přiložen ke každému sestavení programu: %3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2, © 2026 Brindel developers. Free software under the GNU General Public License, version 3 or (at your option) any later version, WITHOUT ANY WARRANTY. The source code of this version comes with every build of the program: %3.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LawWindow</name>
    <message>
        <source>bez substituce</source>
        <translation>without replacement</translation>
    </message>
    <message>
        <source>se substitucí</source>
        <translation>with replacement</translation>
    </message>
    <message>
        <source>Spustit</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Pozorováno</source>
        <translation>Observed</translation>
    </message>
    <message>
        <source>Podíl</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Podle zákona</source>
        <translation>By the law</translation>
    </message>
    <message>
        <source>Podíl podle zákona</source>
        <translation>Share by the law</translation>
    </message>
    <message>
        <source>Počty podle pořadí</source>
        <translation>Counts by rank</translation>
    </message>
    <message>
        <source>Přesně, %1</source>
        <translation>Exact, %1</translation>
    </message>
    <message>
        <source>Čísla pro výklad</source>
        <translation>Figures to explain with</translation>
    </message>
    <message>
        <source>Uložit tabulku (CSV)…</source>
        <translation>Save the table (CSV)…</translation>
    </message>
    <message>
        <source>Uložit obrázek (PNG)…</source>
        <translation>Save the picture (PNG)…</translation>
    </message>
    <message>
        <source>Zákon turnajové selekce %1 – %2</source>
        <translation>The law of tournament selection %1 – %2</translation>
    </message>
    <message>
        <source>&amp;Počet cyklů:</source>
        <translation>&amp;Cycles:</translation>
    </message>
    <message>
        <source>Průběh</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>%1. v pořadí</source>
        <translation>rank %1</translation>
    </message>
    <message>
        <source>Graf: modře pozorováno, zeleně podle zákona</source>
        <translation>Chart: observed in blue, by the law in green</translation>
    </message>
    <message>
        <source>Pořadí jedince</source>
        <translation>Rank of the individual</translation>
    </message>
    <message>
        <source>Kopie v populaci k páření za cyklus</source>
        <translation>Copies in the mating pool per cycle</translation>
    </message>
    <message>
        <source>Modře pozorováno, zeleně podle zákona</source>
        <translation>Observed in blue, by the law in green</translation>
    </message>
    <message>
        <source>Zvolte počet cyklů a stiskněte Spustit.</source>
        <translation>Choose the number of cycles and press Run.</translation>
    </message>
    <message>
        <source>Kopie nejlepšího jedince v populaci k páření</source>
        <translation>Copies of the best individual in the mating pool</translation>
    </message>
    <message>
        <source>Pravděpodobnost, že nejlepší jedinec vybrán nebude</source>
        <translation>Probability that the best individual is not chosen</translation>
    </message>
    <message>
        <source>Různí jedinci v populaci k páření</source>
        <translation>Different individuals in the mating pool</translation>
    </message>
    <message>
        <source>Průměrná fitness populace k páření (celé populace %1)</source>
        <translation>Mean fitness of the mating pool (of the whole population %1)</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zrušeno po %1 cyklech. %2</source>
        <translation>Cancelled after %1 cycles. %2</translation>
    </message>
    <message>
        <source>Chí-kvadrát %1 při %2 stupních volnosti, p = %3. </source>
        <translation>Chi-squared %1 with %2 degrees of freedom, p = %3. </translation>
    </message>
    <message>
        <source>Počty odpovídají přesnému zákonu: takovou odchylku dá náhoda často.</source>
        <translation>The counts agree with the exact law: chance gives a deviation like this often.</translation>
    </message>
    <message>
        <source>Počty se od přesného zákona liší víc, než náhoda obvykle dá.</source>
        <translation>The counts differ from the exact law more than chance usually gives.</translation>
    </message>
    <message>
        <source>Bez substituce je p jen přibližné a vychází spíš větší: jeden jedinec se v cyklu vybere nejvýš jednou.</source>
        <translation>Without replacement p is only approximate and rather too large: an individual is chosen at most once a cycle.</translation>
    </message>
    <message>
        <source>Soubor %1 se nepodařilo uložit: %2</source>
        <translation>The file %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>Uložit tabulku</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Pořadí</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Podíl pozorovaný</source>
        <translation>Observed share</translation>
    </message>
    <message>
        <source>Tabulka CSV pro tabulkový procesor: pole oddělená „%1“, desetinná „%2“ (*.csv)</source>
        <translation>CSV table for a spreadsheet: fields separated by “%1”, decimal “%2” (*.csv)</translation>
    </message>
    <message>
        <source>Nejlepší nevybrán</source>
        <translation>The best never chosen</translation>
    </message>
    <message>
        <source>Různí jedinci</source>
        <translation>Different individuals</translation>
    </message>
    <message>
        <source>Průměrná fitness</source>
        <translation>Mean fitness</translation>
    </message>
    <message>
        <source>Intenzita selekce</source>
        <translation>Selection intensity</translation>
    </message>
    <message>
        <source>Ztráta diverzity</source>
        <translation>Loss of diversity</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Tlak selekce podle velikosti turnaje</source>
        <translation>Selection pressure by tournament size</translation>
    </message>
    <message>
        <source>Populace setříděná ve 3. kroku a v každém cyklu tolik turnajů %1, kolik míst má populace k páření. Pořadí 1 je jedinec s nejnižší fitness: v turnaji vítězí nejnižší fitness. Turnaj s k = 1 soupeřem je bez tlaku selekce: každý jedinec má stejnou šanci.</source>
        <translation>The population sorted in step 3, and in every cycle as many tournaments %1 as the mating pool has places. Rank 1 is the individual of the lowest fitness: the lowest fitness wins a tournament. A tournament of k = 1 contestant has no selection pressure: every individual has the same chance.</translation>
    </message>
    <message>
        <source>&amp;Velikost turnaje k:</source>
        <translation>&amp;Tournament size k:</translation>
    </message>
    <message>
        <source>&amp;Turnajů v cyklu:</source>
        <translation>Tournaments a c&amp;ycle:</translation>
    </message>
    <message>
        <source>Tlak selekce</source>
        <translation>Selection pressure</translation>
    </message>
    <message>
        <source>Graf: intenzita selekce a ztráta diverzity podle velikosti turnaje</source>
        <translation>Chart: selection intensity and loss of diversity by tournament size</translation>
    </message>
    <message>
        <source>Velikost turnaje k</source>
        <translation>Tournament size k</translation>
    </message>
    <message>
        <source>Červeně intenzita selekce, modře ztráta diverzity; plnou čarou se substitucí, čárkovaně bez substituce; šedě zvolená velikost turnaje.</source>
        <translation>Red: the selection intensity, blue: the loss of diversity; solid with replacement, dashed without replacement; grey: the tournament size chosen.</translation>
    </message>
    <message>
        <source>Čím větší turnaj, tím silnější tlak selekce: nejlepší jedinec dostává víc kopií, průměrná fitness populace k páření klesá a intenzita selekce roste. Se substitucí přitom ubývá různých jedinců a diverzita se ztrácí; bez substituce je v populaci k páření vždy tolik různých jedinců, kolik je turnajů.</source>
        <translation>The larger the tournament, the stronger the selection pressure: the best individual gets more copies, the mating pool&apos;s mean fitness falls and the selection intensity rises. With replacement the pool also holds fewer different individuals and diversity is lost; without replacement the pool always holds as many different individuals as there are tournaments.</translation>
    </message>
    <message>
        <source>Kopie nejlepšího</source>
        <translation>Copies of the best</translation>
    </message>
    <message>
        <source>Podle
zákona</source>
        <translation>By the
law</translation>
    </message>
    <message>
        <source>Podíl podle
zákona</source>
        <translation>Share by
the law</translation>
    </message>
    <message>
        <source>Intenzita, ztráta</source>
        <translation>Intensity, loss</translation>
    </message>
</context>
<context>
    <name>TRChartAccessible</name>
    <message>
        <source>osa x</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>osa y</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>sloupec %1</source>
        <translation>bar %1</translation>
    </message>
</context>
<context>
    <name>TfrmRChart</name>
    <message>
        <source>Graf</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Tabulka grafu</source>
        <translation>Chart table</translation>
    </message>
</context>
<context>
    <name>TfrmTable</name>
    <message>
        <source>Tabulka 1</source>
        <translation>Table 1</translation>
    </message>
    <message>
        <source>Tabulka 2</source>
        <translation>Table 2</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Graf 1</source>
        <translation>Chart 1</translation>
    </message>
    <message>
        <source>Graf 2</source>
        <translation>Chart 2</translation>
    </message>
    <message>
        <source>Další krok</source>
        <translation>Next step</translation>
    </message>
</context>
</TS>
