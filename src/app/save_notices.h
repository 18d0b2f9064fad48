/*
 * Holds the wording of the notices about saving and running the game, and the handles to the two
 * panels that show them. A notice carries its title and text in five languages. Show fills the
 * panel for one language if the player has chosen one, or else the panel with a row per language,
 * and then reveals the layer that holds both. The handles point at nodes of the stage, so they
 * have to be bound through the constructor that takes a Stage before anything is shown.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/text.h"
#include "platform/node_index.h"
#include "platform/text_layout.h"

namespace velmora {

/// What the player is told about their save: a title, and in a few words what happened and what to
/// do. The file concerned is shown under it, on a line of its own.
struct Notice {
  // Both texts list their languages in the order Russian, English, Portuguese, Spanish, French. A
  // translation put in another position would appear under the wrong language.
  Text title;
  Text text;
};

// Matches SaveTrouble::kMovedAside. The text speaks of the name below, so it needs the path that
// SaveFile recorded after the move, not the path of the save itself; with an empty file the strip
// would be hidden and the sentence would point at nothing.
inline constexpr Notice kSaveMovedAside{
    {"Сохранение повреждено", "Save damaged", "Jogo salvo danificado", "Partida dañada",
     "Sauvegarde endommagée"},
    {"Сохранение было повреждено, поэтому началась новая игра. Старый файл переименован, как "
     "указано ниже; его можно удалить.",
     "Your saved game was damaged, so a new game has begun. The old file is kept under the name "
     "below; you may delete it.",
     "Seu jogo salvo estava danificado, por isso começou um jogo novo. O arquivo antigo foi "
     "guardado com o nome abaixo e pode ser apagado.",
     "Tu partida guardada estaba dañada, así que empezó una partida nueva. El archivo antiguo se "
     "conserva con el nombre de abajo y puedes borrarlo.",
     "Votre sauvegarde était endommagée, c'est pourquoi une nouvelle partie commence. L'ancien "
     "fichier est conservé sous le nom ci-dessous; vous pouvez le supprimer."}};

// Matches SaveTrouble::kInTheWay, recorded when reading fails with is_a_directory or
// invalid_argument. SaveFile keeps that trouble for the rest of its life and refuses each write,
// which is why the text asks for a restart and not just for the obstacle to be moved.
inline constexpr Notice kSaveInTheWay{
    {"Сохранение не найдено", "Save not found", "Jogo salvo não encontrado",
     "Partida no encontrada", "Sauvegarde introuvable"},
    {"Там, где должен лежать файл сохранения, находится папка или что-то другое. Игра ничего не "
     "тронет и сохраняться не будет. Уберите оттуда то, что мешает, и перезапустите игру.",
     "Where your save should be, there is a folder or something else that is not a file. It is "
     "left alone, and this game will not be saved. Move it away, then start the game again.",
     "No lugar do jogo salvo há uma pasta ou outra coisa que não é um arquivo. Nada será alterado, "
     "e este jogo não será salvo. Tire-a de lá e abra o jogo de novo.",
     "Donde debería estar tu partida guardada hay una carpeta u otra cosa que no es un archivo. "
     "No se tocará nada y esta partida no se guardará. Quítala de ahí y vuelve a abrir el juego.",
     "À la place de votre sauvegarde se trouve un dossier, ou autre chose qu'un fichier. Rien n'y "
     "sera touché, et cette partie ne sera pas sauvegardée. Déplacez-le, puis relancez le jeu."}};

// Matches SaveTrouble::kUnreadable: reading failed with some other system error, so the contents
// were never judged. The text therefore speaks of access to the file and does not call it damaged.
inline constexpr Notice kSaveUnreadable{
    {"Сохранение не читается", "Save unreadable", "Jogo salvo ilegível", "Partida ilegible",
     "Sauvegarde illisible"},
    {"Не удалось прочитать сохранение. Файл останется как есть, а эта игра сохраняться не будет. "
     "Проверьте, что файл на месте и доступен вам для чтения, и перезапустите игру.",
     "Your saved game could not be read. The file is left untouched, and this game will not be "
     "saved. Check that the file is there and that you may read it, then start the game again.",
     "Não foi possível ler seu jogo salvo. O arquivo fica intacto, e este jogo não será salvo. "
     "Verifique se o arquivo existe e se você tem permissão para lê-lo. Depois, abra o jogo de "
     "novo.",
     "No se pudo leer tu partida guardada. El archivo queda intacto y esta partida no se "
     "guardará. Verifica que el archivo exista y que puedas leerlo, y vuelve a abrir el juego.",
     "Impossible de lire votre sauvegarde. Le fichier reste intact, et cette partie ne sera pas "
     "sauvegardée. Vérifiez que le fichier existe et que vous pouvez le lire, puis relancez le "
     "jeu."}};

// Matches SaveTrouble::kDamagedInPlace. It shares its title with kSaveMovedAside, but the outcome
// differs: there the new game can be saved, while here the damaged file still holds the place and
// saving stays off.
inline constexpr Notice kSaveDamagedInPlace{
    {"Сохранение повреждено", "Save damaged", "Jogo salvo danificado", "Partida dañada",
     "Sauvegarde endommagée"},
    {"Сохранение повреждено, и его не удалось переместить. Файл останется как есть, а эта игра "
     "сохраняться не будет. Переместите или удалите файл и перезапустите игру.",
     "Your saved game is damaged and could not be moved aside. The file is left untouched, and "
     "this game will not be saved. Move or delete the file, then start the game again.",
     "Seu jogo salvo está danificado e não pôde ser movido. O arquivo fica intacto, e este jogo "
     "não será salvo. Mova ou apague o arquivo e abra o jogo de novo.",
     "Tu partida guardada está dañada y no se pudo mover. El archivo queda intacto y esta "
     "partida no se guardará. Mueve o borra el archivo y vuelve a abrir el juego.",
     "Votre sauvegarde est endommagée et n'a pas pu être mise de côté. Le fichier reste intact, "
     "et cette partie ne sera pas sauvegardée. Déplacez ou supprimez ce fichier, puis relancez le "
     "jeu."}};

// Fits Outcome::kFailed, not kSwitchedOff. A failed write records no trouble, so the next call to
// SaveFile::Write makes a real attempt, and the promise to try again holds.
inline constexpr Notice kSaveFailed{
    {"Прогресс не сохранён", "Progress not saved", "Progresso não salvo", "Progreso sin guardar",
     "Progression non sauvegardée"},
    {"Не удалось сохранить прогресс. Освободите место на диске и проверьте, что в папку можно "
     "записывать. Игра попробует снова, когда вы в следующий раз её свернёте или закроете.",
     "Your progress could not be saved. Make room on the disk and check that the folder can be "
     "written to. The game tries again the next time you leave it.",
     "Não foi possível salvar seu progresso. Libere espaço no disco e verifique se a pasta aceita "
     "gravação. O jogo tenta de novo na próxima vez que você sair dele.",
     "No se pudo guardar tu progreso. Libera espacio en el disco y verifica que se pueda escribir "
     "en la carpeta. Se volverá a intentar la próxima vez que salgas del juego.",
     "Impossible de sauvegarder votre progression. Libérez de la place sur le disque et vérifiez "
     "que le dossier est accessible en écriture. Le jeu réessaiera la prochaine fois que vous le "
     "quitterez."}};

// Borrows the title of kSaveFailed, which must stay declared above it. The text commits the
// closing code to a rule: the first failed save keeps the window open, and a second failure lets
// the game close unsaved.
inline constexpr Notice kSaveFailedOnClosing{
    kSaveFailed.title,
    {"Не удалось сохранить прогресс. Освободите место на диске или проверьте, что в папку можно "
     "записывать, и закройте окно ещё раз. Если сохранить снова не удастся, игра закроется без "
     "сохранения.",
     "Your progress could not be saved. Make room on the disk or check that the folder can be "
     "written to, then close the window again. If saving fails once more, the game closes "
     "unsaved.",
     "Não foi possível salvar seu progresso. Libere espaço no disco ou verifique se a pasta aceita "
     "gravação e feche a janela de novo. Se falhar outra vez, o jogo fecha sem salvar.",
     "No se pudo guardar tu progreso. Libera espacio en el disco o verifica que se pueda escribir "
     "en la carpeta y vuelve a cerrar la ventana. Si vuelve a fallar, el juego se cerrará sin "
     "guardar.",
     "Impossible de sauvegarder votre progression. Libérez de la place sur le disque ou vérifiez "
     "que le dossier est accessible en écriture, puis refermez la fenêtre. Si cela échoue encore, "
     "le jeu se fermera sans sauvegarder."}};

// A save is written as one whole record, not merged with what the file holds. If one copy has 900
// money and the other 800, the file ends up with everything from whichever wrote last.
inline constexpr Notice kUnguarded{
    {"Папка не заблокирована", "Folder not locked", "Pasta sem bloqueio", "Carpeta sin bloqueo",
     "Dossier non verrouillé"},
    {"Игре не удалось заблокировать свою папку, поэтому ничто не помешает запустить вторую копию. "
     "Играйте только в одном окне: две копии затрут прогресс друг друга.",
     "The game could not lock its folder, so nothing stops a second copy from starting. Play in "
     "one window only: two copies would write over each other's progress.",
     "O jogo não conseguiu bloquear a própria pasta, então nada impede que uma segunda cópia seja "
     "aberta. Jogue em uma janela só: duas cópias sobrescreveriam o progresso uma da outra.",
     "El juego no pudo bloquear su carpeta, así que nada impide abrir una segunda copia. Juega "
     "en una sola ventana: cada copia sobrescribiría el progreso de la otra.",
     "Le jeu n'a pas pu verrouiller son dossier; rien n'empêche donc d'en lancer une deuxième "
     "copie. Ne jouez que dans une seule fenêtre: deux copies écraseraient la progression l'une "
     "de l'autre."}};

// The text refers to no file, so it reads the same with the strip hidden.
inline constexpr Notice kAlreadyRunning{
    {"Игра уже запущена", "Already running", "O jogo já está aberto", "El juego ya está abierto",
     "Le jeu est déjà lancé"},
    {"Игра Velmora уже запущена. Одновременно может работать только одна копия: перейдите в её "
     "окно.",
     "Velmora is already running. Only one copy of the game can run at a time: switch to its "
     "window.",
     "O jogo Velmora já está aberto. Só uma cópia pode rodar por vez: vá para a janela dele.",
     "El juego Velmora ya está abierto. Solo puede funcionar una copia a la vez: ve a su ventana.",
     "Le jeu Velmora est déjà lancé. Une seule copie peut tourner à la fois: basculez vers sa "
     "fenêtre."}};

/// The two panels that tell a notice: one for the player's language, and one with a row for each
/// of the five while they have not chosen one.
struct NoticeRefs {
  // The order of the rows in the panel for all languages, so row 0 is Russian. Its size is also
  // the number of titles, texts and row nodes bound for that panel, which keeps the lookup by row
  // in Show within range.
  static constexpr std::array<Language, 5> kRows{Language::kRus, Language::kEng, Language::kPortu,
                                                 Language::kSpa, Language::kFra};

  // Leaves each pointer null. Such an object can be asked whether it is shown, but Show and Hide
  // need a bound one.
  NoticeRefs() = default;
  /// In the notice layer of `stage`, whose nodes `nodes` finds.
  NoticeRefs(Stage& stage, const NodeIndex& nodes);

  /// Over everything else, until its button is tapped. Without a file the file's strip is hidden.
  /// The rows in all five languages take the room that `text` finds their lines take.
  void Show(std::optional<Language> language, const Notice& notice, const std::string& file,
            FontMetrics& text) const;
  // Hides the layer alone. The panels keep their own flags, which Show sets afresh each time.
  void Hide() const { layer->shown = false; }
  // The null check lets this be called before the nodes are bound, when the answer is false.
  bool shown() const { return layer != nullptr && layer->shown; }

  // The nodes of one panel, found by name: "notice_one" has its title under "title_notice_one",
  // its button under "button_notice_one" and so on. The pointers own nothing and are good only
  // while the stage keeps those nodes.
  struct Panel {
    // In the stacked layout its height is the content plus a margin of 40 at either end, but at
    // most 700: content of 500 gives 580, and content of 640 gives 700 instead of 720.
    Node* panel = nullptr;
    // Shares its index with `texts`: entry n of both belongs to the same row, and the taller of
    // the two sets that row's height.
    std::vector<Label*> titles;
    Node* body = nullptr;  ///< What lies above the file.
    std::vector<Label*> texts;
    // Hidden when there is no file. The stacked panel then gives it no room, while the single one
    // shifts its body down by half the strip's height, so a strip of 60 moves it by 30.
    Node* strip = nullptr;
    Label* file = nullptr;
    // Empty in the single panel, and Show relies on that to choose between stacking and merely
    // shifting the body.
    std::vector<Node*> rows;  ///< In the panel in all five, a row each, as tall as its text.
    Node* button = nullptr;
  };
  Node* layer = nullptr;
  Panel one;
  // Show turns on exactly one of `one` and `all`, so the two never appear together.
  Panel all;
};

}  // namespace velmora
