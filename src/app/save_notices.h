#pragma once

#include <string>
#include <string_view>

#include "app/text.h"

namespace velmora {

/// In the player's language, or in all five while they have not chosen one.
inline std::string NoticeIn(std::string_view lang, const Text& text, std::string_view file) {
  if (const std::optional<Language> language = FindLanguage(lang)) return text.In(*language, file);
  std::string all;
  for (const Language language :
       {Language::kRus, Language::kEng, Language::kPortu, Language::kSpa, Language::kFra}) {
    if (!all.empty()) all += "\n\n";
    all += text.In(language, file);
  }
  return all;
}

// What the player is told about their save. "{0}" is the path of the file concerned.

inline constexpr Text kSaveMovedAside{
    "Сохранение было повреждено, поэтому началась новая игра. Старый файл сохранён как {0}, "
    "его можно удалить.",
    "Your saved game was damaged, so a new game has begun. The old file is kept as {0}; you may "
    "delete it.",
    "Seu jogo salvo estava danificado, por isso começou um jogo novo. O arquivo antigo foi "
    "guardado como {0} e pode ser apagado.",
    "Tu partida guardada estaba dañada, así que ha empezado una partida nueva. El archivo antiguo "
    "se conserva como {0} y puedes borrarlo.",
    "Votre sauvegarde était endommagée, une nouvelle partie commence donc. L'ancien fichier est "
    "conservé sous le nom {0}, vous pouvez le supprimer."};

inline constexpr Text kSaveUnreadable{
    "Не удалось прочитать прогресс из {0}. Файл останется как есть, а эта игра сохраняться не "
    "будет. Проверьте, что файл доступен вам для чтения, и перезапустите игру.",
    "Your progress in {0} could not be read. The file is left untouched, and this game will not "
    "be saved. Check that you are allowed to read the file, then start the game again.",
    "Não foi possível ler seu progresso em {0}. O arquivo fica intacto, e este jogo não será "
    "salvo. Verifique se você tem permissão para ler o arquivo e abra o jogo de novo.",
    "No se ha podido leer tu progreso en {0}. El archivo queda intacto y esta partida no se "
    "guardará. Comprueba que tienes permiso para leer el archivo y vuelve a abrir el juego.",
    "Impossible de lire votre progression dans {0}. Le fichier reste intact, et cette partie ne "
    "sera pas sauvegardée. Vérifiez que vous avez le droit de lire ce fichier, puis relancez le "
    "jeu."};

inline constexpr Text kSaveDamagedInPlace{
    "Сохранение {0} повреждено и не может быть перемещено. Файл останется как есть, а эта игра "
    "сохраняться не будет. Переместите или удалите файл и перезапустите игру.",
    "Your saved game {0} is damaged and could not be moved aside. The file is left untouched, and "
    "this game will not be saved. Move or delete the file, then start the game again.",
    "Seu jogo salvo {0} está danificado e não pôde ser movido. O arquivo fica intacto, e este "
    "jogo não será salvo. Mova ou apague o arquivo e abra o jogo de novo.",
    "Tu partida guardada {0} está dañada y no se ha podido apartar. El archivo queda intacto y "
    "esta partida no se guardará. Mueve o borra el archivo y vuelve a abrir el juego.",
    "Votre sauvegarde {0} est endommagée et n'a pas pu être mise de côté. Le fichier reste "
    "intact, et cette partie ne sera pas sauvegardée. Déplacez ou supprimez ce fichier, puis "
    "relancez le jeu."};

inline constexpr Text kSaveFailed{
    "Не удалось сохранить прогресс в {0}. Освободите место на диске и проверьте, что в папку "
    "можно записывать. Игра попробует снова, когда вы в следующий раз её свернёте или закроете.",
    "Your progress could not be saved to {0}. Make room on the disk and check that the folder can "
    "be written to. The game tries again the next time you leave it.",
    "Não foi possível salvar seu progresso em {0}. Libere espaço no disco e verifique se a pasta "
    "aceita gravação. O jogo tenta de novo na próxima vez que você sair dele.",
    "No se ha podido guardar tu progreso en {0}. Libera espacio en el disco y comprueba que se "
    "puede escribir en la carpeta. El juego lo volverá a intentar la próxima vez que salgas.",
    "Impossible de sauvegarder votre progression dans {0}. Libérez de la place sur le disque et "
    "vérifiez que le dossier est accessible en écriture. Le jeu réessaiera la prochaine fois que "
    "vous le quitterez."};

inline constexpr Text kSaveFailedOnClosing{
    "Не удалось сохранить прогресс в {0}. Освободите место на диске или проверьте, что в папку "
    "можно записывать, и закройте окно ещё раз. Если сохранить снова не удастся, игра закроется без "
    "сохранения.",
    "Your progress could not be saved to {0}. Make room on the disk or check that the folder can "
    "be written to, then close the window again. If saving fails once more, the game closes "
    "unsaved.",
    "Não foi possível salvar seu progresso em {0}. Libere espaço no disco ou verifique se a pasta "
    "aceita gravação e feche a janela de novo. Se falhar outra vez, o jogo fecha sem salvar.",
    "No se ha podido guardar tu progreso en {0}. Libera espacio en el disco o comprueba que se "
    "puede escribir en la carpeta y vuelve a cerrar la ventana. Si vuelve a fallar, el juego se "
    "cerrará sin guardar.",
    "Impossible de sauvegarder votre progression dans {0}. Libérez de la place sur le disque ou "
    "vérifiez que le dossier est accessible en écriture, puis refermez la fenêtre. Si cela échoue "
    "encore, le jeu se fermera sans sauvegarder."};

inline constexpr Text kAlreadyRunning{
    "Игра Velmora уже запущена. Одновременно можно запустить только одну копию: перейдите в её окно.",
    "Velmora is already running. Only one copy of the game can run at a time: switch to its "
    "window.",
    "O jogo Velmora já está aberto. Só uma cópia pode rodar por vez: vá para a janela dele.",
    "El juego Velmora ya está abierto. Solo puede funcionar una copia a la vez: cambia a su "
    "ventana.",
    "Le jeu Velmora est déjà lancé. Une seule copie peut tourner à la fois: passez à sa "
    "fenêtre."};

}  // namespace velmora
