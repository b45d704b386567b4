<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT:n API-avain puuttuu</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Geminin API-avain puuttuu</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Clauden API-avain puuttuu</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouterin API-avain puuttuu</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Virheellinen vastaus palvelusta %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Malli ei palauttanut tekstiä. Kokeile toista mallia.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Mallin sisältösuodatin esti tämän tekstin. Kokeile toista mallia.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Palveluun %1 ei saatu yhteyttä. Tarkista verkkoyhteys.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 vastasi virheellä %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 tarvitsee syötteen käyttöoikeuden</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Napsauta ”Määritä syötteen käyttöoikeus” ja anna sovellukselle %1 pääsy hiireen ja näppäimistöön.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Määritä syötteen käyttöoikeus</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Älykäs ele</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Ikkunoiden hallinta</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Kuvakaappaus</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Hiiren rulla</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Hiiren painike</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Näppäinpainallus</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Avaa tiedosto tai sovellus</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Luo oma</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Valitse toiminto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Poista käytöstä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Muokkaa: ”%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Poista: ”%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (kopio)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Poista ele</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Poistetaanko ele ”%1”?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tätä ei voi kumota.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Tiedostoa ei voitu avata</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n tiedostoa ei voitu avata</numerusform>
            <numerusform>%n tiedostoa ei voitu avata</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Kohdetta ”%1” ei voitu avata: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>vain tämän tietokoneen tiedostot avataan.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>tiedostoa ei ole.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>se on kansio.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>sitä ei saa lukea.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Kaikki sovellukset</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Määritä kohteelle</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Kaikki sovellukset</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Määritetyt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Käynnissä</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennetut</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Valitse sovellus</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Yleinen</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Hiiren painikkeiden toiminnot</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Hiiren seurantanopeus</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Seurantanopeus</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 on symbolisten linkkien silmukka, joka ei koskaan johda tiedostoon; se jätettiin ennalleen</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Linkkiä %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 on kansio</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Olemassa olevaan tiedostoon %1 ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Väliaikaista tiedostoa ei voi luoda kohteelle %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kohdetta %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Kohdetta %1 ei voi korvata: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 kirjoitettiin, mutta sen kansiota ei voi avata synkronointia varten: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 kirjoitettiin, mutta sen kansiota ei voi synkronoida: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Napsautus: yleisnäkymä. Veto: vaihda työtilaa tai avaa sovellusruudukko.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Napsautus: yleisnäkymä. Veto ylös/alas: selaa ikkunoita.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Vedä vasemmalle tai oikealle vierittääksesi vaakasuunnassa.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Keskinapsautus. Veto ylös/alas: selaa ikkunoita.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Oikea napsautus. Vedä mihin tahansa suuntaan vierittääksesi.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Kuvakaappaus &amp; muokkaus. Veto: emoji, skannaus, käännös tai kopio.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Vedä kiinnittääksesi aktiivisen ikkunan näytön puolikkaaseen.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Napsautus: yleisnäkymä. Ylös / alas: suurenna / pienennä, vasemmalle / oikealle: selaa ikkunoita.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Yleisnäkymä</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Kuvakaappaus</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Hiiren rulla</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Hiiren painike</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Oma ele: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Suorita komento</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Vieritä ylös...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Vieritä alas...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Vieritä vasemmalle...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Vieritä oikealle...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Kierrä ikkunapinoa ylös...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Kierrä ikkunapinoa alas...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Ei määritetty</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Napsauta hiiren painiketta tai vieritä</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aloita tallennus</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Uusi painikemääritys</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Muokkaa painikemääritystä</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Hiiren painike</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Hiiren painike on jo määritetty.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Toiminnon määrittäminen vasemmalle painikkeelle ilman muokkausnäppäimiä ei ole sallittua.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Toista pidettäessä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Korvaa tälle sovellukselle</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Suodata painikkeiden värähtely</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ohita nopeat napsautukset tietyn ajan sisällä.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Nollaa ajastin vapautettaessa</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Vasen painike</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Oikea painike</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Keskipainike</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Leikepöydän historia</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Ei leikepöydän historiaa</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n tiedosto: %1</numerusform>
            <numerusform>%n tiedostoa: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Leikepöydän hallinta</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Kuvakaappaukset</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Leikepöytä</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Kansiota %1 ei voitu luoda.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Asetukset vievät %1 Mt, enemmän kuin asetustiedoston sallitut %2 Mt.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Merkistökoodausta ei tueta, odotettiin UTF-8:aa</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Lataa asetukset uudelleen</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Näytä asetukset tiedostonhallinnassa...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Asetusten lataus epäonnistui: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Olemassa olevasta tiedostosta ei voitu säilyttää kopiota sijainnissa %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Asetusten tallennus epäonnistui: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Merkistökoodausta ei tueta, odotettiin UTF-8:aa, rivillä %1, sarakkeessa %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 jätetään ennalleen, kunnes sen voi lukea.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 jätetään ennalleen, kunnes sen voi lukea. Kopio sen tekstistä on tallessa: %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Asetustiedosto %1 on muuttunut. Ladataanko se uudelleen?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Tiedostoa %1 ei voitu lukea, joten se jätetään ennalleen: korjaa se ja lataa sitten asetukset uudelleen.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Pysäytä se ja estä sitä käynnistymästä uudelleen: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Tai jätä tämä hiiri pois tiedostosta /etc/logid.cfg (poista sen kohta ”devices”-luettelosta) ja käynnistä se uudelleen: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Valitse Input Remapperissa tämä laite, paina Pysäytä ja poista sen automaattinen lataus käytöstä</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Tai pysäytä sen palvelu ja estä sitä käynnistymästä uudelleen: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Pysäytä se ja estä sitä käynnistymästä uudelleen: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Tai jätä tämä laite pois: lisää jokaiseen kansion /etc/keyd tiedostoon [ids]-kohdan alle rivi ”-VENDOR:PRODUCT” laitteen tunnisteilla ja suorita sitten: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Pysäytä kmonad-prosessi sekä palvelu tai kirjautumiskohde, joka käynnistää sen</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Tai osoita sen asetusten defcfg-lohkon ”input” toiseen näppäimistöön</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Pysäytä evsieve-komento sekä palvelu tai skripti, joka käynnistää sen</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Tai poista tämän laitteen --input-polku (tai sen ”grab”-valitsin) siitä komennosta</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Pysäytä se ja estä sitä käynnistymästä uudelleen: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Tai jätä tämä laite pois tiedoston /etc/interception/udevmon.yaml DEVICE-vastaavuuksista ja käynnistä se uudelleen: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Pysäytä se: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Poista se ohjelmista, jotka työpöytä käynnistää kirjautuessa</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Poista Solaarin sääntöeditorissa käytöstä säännöt, jotka vaikuttavat tähän hiireen, sekä sen näppäinten ja painikkeiden ohjaukset</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Tai sulje Solaar ja poista se ohjelmista, jotka työpöytä käynnistää kirjautuessa</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 sulkeutui odottamatta</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Viimeisin kaatuminen: %1. Auta korjaamaan se: napsauta Näytä raportti tiedostonhallinnassa ja lähetä .zip-tiedosto %2-tiimille.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Ilmoita ongelmasta</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Napsauta Näytä raportti tiedostonhallinnassa ja lähetä .zip-tiedosto %1-tiimille parin sanan kera siitä, mikä meni vikaan.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Raportti sisältää sovelluksen oman lokin, sen asetukset, kaatumisen tiedot, tietokoneesi mallin ja järjestelmän version. Se ei sisällä kuvakaappauksia, leikepöytää eikä kirjoitettua tekstiä.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Näytä raportti tiedostonhallinnassa</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>CustomDecodingError</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CustomGestureEditorView</name>
    <message>
        <source>Save Gesture</source>
        <translation>Tallenna ele</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Oma ele</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Määritä suunnat ja toiminnot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Uusi ele</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Anna eleen nimi</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Eleen nimi</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Kuvaile, mitä tämä ele tekee (valinnainen)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Napsauta solua määrittääksesi toiminnon</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Näytä ilmaisin heti</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Näytä eleen ilmaisin heti painettaessa lyhyen viiveen sijaan.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>”%1” ei ole mikään arvoista %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Luku %1 ei mahdu kohteeseen %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tyyppivirhe: odotettiin %1 kohdassa %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Puuttuva avain %1 kohdassa %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Odotettiin %1, mutta löytyi null kohdassa %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 kohdassa %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Virheellinen JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Oletushiiri</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Hiiri</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Uusien hiirten asetukset</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Oletushiiri</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(uusien hiirten asetukset)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Muuta hiirten, kosketuslevyjen ja näppäimistöjen toimintaa</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>hiiri;kosketuslevy;touchpad;näppäimistö;vieritys;eleet;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Alueen kuvakaappaus</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Koko näytön kuvakaappaus</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Kuvakaappaus &amp; muokkaus</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skannaa teksti &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Leikepöydän hallinta</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojinvalitsin</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Laitetta ei ole valittu.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Kosketuslevy</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Hiiri</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Hiiri</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Kosketuslevy</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(aktiivinen)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(toisen ohjelman)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(ohitetaan)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Vaihda automaattisesti aktiiviseen laitteeseen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Raportti tallennettu</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Raportti tallennettiin nimellä %1 ja sen kansio avattiin.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Raportti tallennettiin nimellä %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>Etäisyyden on oltava &quot;auto&quot;, luku tai merkkijono, jossa on arvo ja yksikkö</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Monista ele</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Anna uudelle eleelle nimi. Voit muokata sen toimintoja myöhemmin.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Anna eleen nimi</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Hakutulokset</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Kaikki emojit</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emojivalitsin</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Hae emojia tekstillä</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Päivitykset tulevat paketin mukana</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 päivittyy paketin mukana, josta se asennettiin: käytä järjestelmän ohjelmistopäivityksiä.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Päivityssyötteen osoite ei ole https-osoite.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versio %1 sovelluksesta %2 on saatavilla</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Avaa lataussivu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Ohjelmisto on ajan tasalla</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 on uusin versio.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Päivitysten tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Lataa ja asenna</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Lataus epäonnistui</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Ladattu paketti ei ole päivityssyötteen ilmoittama (sen SHA-256 eroaa). Mitään ei säilytetty.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Pakettia ei voitu tallentaa</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paketti ladattu</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Paketti tallennettiin nimellä %1. Avaa se ohjelmistojen asentajalla asentaaksesi sen.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Näytä ilmoitusalueen kuvake</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Näytä asetukset käynnistämällä %1 uudelleen.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Käynnistä kirjauduttaessa</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ohita muiden sovellusten tapahtumat</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Kotisivu</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Vikailmoitus</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Ominaisuustoive</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Lahjoita</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Jos käytössä, %1 ei muokkaa muiden sovellusten, kuten logiops, Solaar tai input-remapper, lähettämiä tapahtumia.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Napsautus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Oma</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Sisäänrakennettu</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Monista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Miten se pysäytetään</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Oletushiiri</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versio %1 sovelluksesta %2 on saatavilla</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Sovelluksesta %1 on uusi versio saatavilla</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Päivitä %1 uusimpaan versioon</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Päivitä %1 pysyäksesi yhteensopivana järjestelmäsi kanssa</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 on sovelluksen %2 varaama: pysäytä se, jotta voit käyttää laitetta sovelluksella %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 on toisen ohjelman varaama, joten %2 ei voi käyttää sitä</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Pysäytä %1, jotta voit käyttää sovellusta %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Asetuksia ei voitu lukea, joten syöte välitetään muuttamattomana: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Laajennus on otettu käyttöön. Se tulee voimaan seuraavalla kirjautumiskerralla.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Komento %1 ei onnistunut. Suorita se päätteessä nähdäksesi syyn; se tulee voimaan seuraavalla kirjautumiskerralla.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 tarvitsee GNOME Shell -laajennuksensa sovelluskohtaisia asetuksia, ikkunoiden hallintaa ja kuvakaappauksia varten. Ota se käyttöön komennolla %2; se tulee voimaan seuraavalla kirjautumiskerralla.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ota käyttöön</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>kuva on %1 × %2 kuvapistettä; avata voi kuvia, joiden sivu on enintään %3 kuvapistettä.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>kuva on %1 × %2 kuvapistettä, enemmän kuin avatun kuvan sallitut %3 MiB muistia.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>se ei ole kuva tai sen muotoa ei voi lukea.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>kuvan tiedot ovat vioittuneet tai puutteelliset.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>tiedostoa ei voitu lukea.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>tiedostoa ei voitu lukea (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Näppäinyhdistelmä</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Paina näppäimiä...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Ei näppäinyhdistelmää</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Määritä toimintoja näppäinyhdistelmille</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Lisää pikanäppäin</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Muokkaa pikanäppäintä</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Oma ele</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Lisää pikanäppäin</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Määritä näppäilysarja</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Kieli vaihdettu</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Käynnistä sovellus uudelleen, jotta kielen vaihto tulee voimaan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Lokeja ei voitu viedä.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Ota yksityiskohtainen lokitus käyttöön</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Tämä asetus kirjaa kaikki syötetapahtumat, mikä voi lisätä suorittimen käyttöä sovelluksen %1 ollessa käytössä, mutta voi auttaa vianetsinnässä.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Vie viimeisten 5 minuutin lokit.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Jos ilmoitat viasta, lokien liittämisestä on apua.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Vie lokit</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Avaa sen asetukset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Pysäytä %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 käyttää samoja hiiriä ja näppäimistöjä kuin %2, ja laite vastaa vain toiselle niistä. Jos haluat käyttää sovellusta %2 laitteen kanssa, tee jokin seuraavista:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Vieritä ylös %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Vieritä alas %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Vieritä vasemmalle %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Vieritä oikealle %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Kierrä ikkunapinoa ylös %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Kierrä ikkunapinoa alas %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Suorita: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Oma ele: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Avaa: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Näppäily: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Vieritä ylös</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Vieritä alas</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Vieritä vasemmalle</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Vieritä oikealle</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Vasen napsautus</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Oikea napsautus</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Keskinapsautus</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Sivupainike (alempi)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Sivupainike (ylempi)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Painikkeen %1 napsautus</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Näppäin %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Poista käytöstä</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Yleisnäkymä</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Yksi työtila vasemmalle</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Yksi työtila oikealle</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Sovelluksen ikkunat</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Sovellusruudukko</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Näytä työpöytä</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Avaa latauskansio</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Älykäs zoomaus</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Lisää näytön kirkkautta</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Vähennä näytön kirkkautta</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Lisää äänenvoimakkuutta</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Vähennä äänenvoimakkuutta</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Mykistä / poista mykistys</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Toista / tauko</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Pikakelaus eteen</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Kelaa taakse</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Lisää näppäimistön valaistusta</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Vähennä näppäimistön valaistusta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Alueen kuvakaappaus</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Koko näytön kuvakaappaus</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Kuvakaappaus &amp; muokkaus</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Alueen kuvakaappaus ja kopiointi</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skannaa teksti &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Käännä</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojinvalitsin</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Leikepöydän hallinta</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Työpöydän navigointi &amp; muuta -ele</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Keskipainikkeen oletusele</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Vaakavieritysele</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Oikean painikkeen oletusele</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Ikkunapinon navigointiele</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Ylemmän sivupainikkeen oletusele</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Ikkunan kiinnitysele</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Ikkunakeskus-ele</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Kierrä ikkunapinoa ylös</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Kierrä ikkunapinoa alas</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Kiinnitä ikkuna yläpuoliskoon</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Kiinnitä ikkuna alapuoliskoon</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Kiinnitä ikkuna vasempaan puoliskoon</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Kiinnitä ikkuna oikeaan puoliskoon</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Suurenna ikkuna</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Pienennä ikkuna</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Selaa ikkunoita ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Selaa ikkunoita →</translation>
    </message>
</context>
<context>
    <name>ModifierCombinationRow</name>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>No modifier keys</source>
        <translation>Ei muokkausnäppäimiä</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Ei sallittu ilman muokkausnäppäintä</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Vasen napsautus</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Oikea napsautus</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Keskinapsautus</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Sivupainike (alempi)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Sivupainike (ylempi)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Käytä yleistä asetusta</translation>
    </message>
</context>
<context>
    <name>ModifierKeys</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Ei muokkausnäppäintä</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Muokkausnäppäimet</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Määritä toiminnot: %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Määritä toimintoja painikeyhdistelmille</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Vasen napsautuspainike</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Oikea napsautuspainike</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Keskimmäinen napsautuspainike</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Vasen alapainike</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Vasen yläpainike</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Napsauta määrittääksesi</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>MouseOptionView</name>
    <message>
        <source>Mouse Scrolling Options</source>
        <translation>Hiiren vieritysasetukset</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Palauta oletukset</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Käänteinen vieritys</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Jotkin eleet, kuten pyyhkäisy taakse ja eteen, voivat lakata toimimasta.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Pehmeä vieritys</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Vieritystila</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Tiedostoa ”%1” ei ole olemassa.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Poista osoittimen kiihdytys käytöstä</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Osoittimen kiihdytys (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Osoittimen nopeus (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Palauta järjestelmän oletukset</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Voit myös palauttaa järjestelmän oletukset painamalla Ctrl+Shift+Super+Z.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Kopioi napsauttamalla</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Liitä napsauttamalla</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiointi epäonnistui</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n tiedosto</numerusform>
            <numerusform>%n tiedostoa</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Syötteen käyttöoikeus</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin tarvitsee lukuoikeuden kohteeseen /dev/input/event* ja kirjoitusoikeuden kohteeseen /dev/uinput. Anna tilillesi tämä oikeus ryhmän ja udev-säännön avulla (älä koskaan suorita ohjelmaa rootina):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Kirjaudu sitten ulos ja takaisin sisään. Mikä tahansa ryhmän ohjelma voi lukea jokaisen kirjoitetun näppäimen.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Avaa tiedostonhallinnassa</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Asetusten vienti epäonnistui: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Tuonti epäonnistui</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Asetusten tuonti epäonnistui: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Tuo asetukset</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Nämä asetukset suorittavat seuraavat komennot tai avaavat seuraavat kohteet, kun käytät niiden painikkeita, eleitä tai pikanäppäimiä:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Tuonti onnistui</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Asetukset on tuotu ja otettu käyttöön.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Vie asetukset</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalinin täytyy lukea /dev/input/event* ja kirjoittaa /dev/uinput. Ryhmällä tervalin-input on tämä pääsy: lisää tilisi siihen (älä koskaan aja ohjelmaa root-käyttäjänä):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Tunnistetaan tekstiä…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Tunnistin saattaa ladata tekstimalliaan</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 on suurempi kuin %2 Mt</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-kuva (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward-arvon on oltava true, false, &quot;backOnly&quot; tai &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Leveys:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Koko:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Virheellinen valinta-alue</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kuvan käsittely epäonnistui</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Kuvan rajaus epäonnistui</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Teksti tunnistettu ja kopioitu leikepöydälle
”%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Valitulta alueelta ei löytynyt tekstiä</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Luo tekstikenttä vetämällä</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Valitse OCR-alue vetämällä</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Tallennettu nimellä ”%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>Tiedostoa ”%1” ei voi tallentaa muodossa %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Järjestelmä ei voi kirjoittaa %1-tiedostoja. Tallennetaanko muokattu kuva sen sijaan nimellä ”%2” samaan kansioon? Alkuperäinen tiedosto säilyy ennallaan.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Tallenna PNG:nä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Muokkaa kuvakaappausta</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Ei kumottavaa</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Ei uudelleen tehtävää</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kuvan käsittely epäonnistui</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Tallennetaanko kohteen ”%1” merkinnät?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Jos et tallenna niitä, ne katoavat muokkaimen sulkeutuessa.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Kuvakaappaukset</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Ei kuvakaappauksia</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Kuvakaappaus otettu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikealle</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Ei toimintoa</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Vaihda suuntaa</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Muuta nopeutta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Käänteinen vieritys</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Jotkin eleet, kuten pyyhkäisy taakse ja eteen, voivat lakata toimimasta.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Vieritystila</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Vierityksen kiihdytys (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineaarinen</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Kiihdytetty</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Vieritysnopeus (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Hidas</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nopea</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Vieritys on poistettu käytöstä nykyisten asetusten perusteella.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Palauta järjestelmän oletukset</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopioi asetukset pystysuunnasta</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Etäisyys</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>0px</source>
        <translation>0 px</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128 px</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Muokkausnäppäimet</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Tasainen</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Kuvapisteittäin</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Käynnistä kirjauduttaessa</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Näytä ilmoitusalueen kuvake</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Kuvakaappausten kansio</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Vaihda kansio...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Palauta oletusasetukset</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Ilmoita ongelmasta...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Lopeta %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Tämä palauttaa oletusarvoihin kaikkien hiirten painikemääritykset, kaikkien kosketuslevyjen vieritysmääritykset, kaikkien hiirten vieritysasetukset sekä pikanäppäimet. Toimintoa ei voi perua.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Ohita muut sovellukset (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 – asetukset</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Vieritys</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Osoitin</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Painikkeet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Avaa %1-sovellus</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Käy sivulla %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Ilmoita ongelmasta...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Tarkista päivitykset...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Päivitykset tulevat paketin mukana...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Asetukset...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Englanti (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Englanti (Iso-Britannia)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugali (Brasilia)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugali (Portugali)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norja</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tšekki</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Heprea</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Kiina (yksinkertaistettu)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Kiina (perinteinen)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Avaa linkki</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Tekstiä ei löytynyt</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Linkki kopioitu</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Teksti kopioitu</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Kokeile valita toinen alue</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Avaa linkki selaimessa napsauttamalla sitä</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Tallennettu leikepöydälle — valmis liitettäväksi</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Poista kaikki</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Kosketuslevyn eleet</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Pyyhkäise 2 sormella pitäen %1 painettuna</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Havaittu 2 sormen ele: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Käyttö:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Liikuta 2 sormea mihin tahansa suuntaan (ylös, alas, vasemmalle, oikealle)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Tai määritä toiminnot napsauttamalla yllä olevia suuntapainikkeita</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Määritä toiminto napsauttamalla suuntapainiketta</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Määritetyt toiminnot</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Pidä %1-näppäintä painettuna ja vieritä 2 sormella kosketuslevyllä</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Poista käytöstä</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Tekstiä ei löytynyt</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Käännös epäonnistui</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Käännetty</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Käännetään…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Kokeile valita toinen alue</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Kääntäjä</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Käännetään palvelulla</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Käännösasetukset</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopioi käännös</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Käännetään…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Näytä vähemmän</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Näytä enemmän</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Järjestelmän käännöstä ei ole saatavilla tässä tietokoneessa. Valitse palveluntarjoaja asetuksista.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-avain puuttuu: %1. Lisää avain asetuksista.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Anna uusi avain tallennetun tilalle</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Hanki avain osoitteesta platform.openai.com/api-keys. Tallennetaan avainnippuusi.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Hanki avain osoitteesta aistudio.google.com/app/apikey. Tallennetaan avainnippuusi.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Hanki avain osoitteesta console.anthropic.com/settings/keys. Tallennetaan avainnippuusi.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Hanki avain osoitteesta openrouter.ai/keys. Tallennetaan avainnippuusi.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopioi mikä tahansa mallin tunniste osoitteesta openrouter.ai/models. Jätä tyhjäksi käyttääksesi harmaalla näkyvää oletusta.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Jätä tyhjäksi käyttääksesi harmaalla näkyvää oletusta. Vaihda kokeillaksesi uudempaa tai tehokkaampaa mallia.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Käytössä on järjestelmän oma käännöspalvelu. API-avainta ei tarvita.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Järjestelmässä ei ole omaa käännöspalvelua. Valitse tekoälypalvelun tarjoaja ja lisää sen avain.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Käännösasetukset</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Valitse käännöksen palveluntarjoaja</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Palveluntarjoaja</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Valitse palveluntarjoaja</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-avain</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Näytä avain</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Mallin tunniste</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Käytä sisäänrakennettua oletusmallia</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Avainnippuun tallentaminen epäonnistui</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Piilota avain</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Vieritysnopeus</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>palauta</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>käytä yleistä asetusta</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Ota yleinen taakse ja eteen käyttöön</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Muuta taakse- ja eteen-sivupainikkeet pyyhkäisyeleiksi yleistä taakse- ja eteen-toimintoa varten.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>käytä yleistä asetusta</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versio %1 sovelluksesta %2 on saatavilla</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Sovelluksesta %1 on uusi versio saatavilla</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Asenna päivitys</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Päivitys vaaditaan</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Päivitä %1 uusimpaan versioon</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Päivitä %1 pysyäksesi yhteensopivana järjestelmäsi kanssa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Ikkuna</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Ikkuna</translation>
    </message>
</context>
</TS>
