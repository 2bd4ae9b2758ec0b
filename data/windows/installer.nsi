; The Windows installer: a per-user install (no administrator) of the game, the viewer and the sound
; set into %LOCALAPPDATA%\Programs\Korvel, Start-menu entries for both programs and an uninstaller.
; makensis -DVERSION=V -DSTAGE=FOLDER -DOUTFILE=FILE installer.nsi (tools/windows.sh does).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Korvel ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Korvel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvel"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Korvel"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\korvel.exe"
  File "${STAGE}\citymap.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  File "${STAGE}\libespeak-ng-1.dll"
  File /r "${STAGE}\espeak-ng-data"
  File /r "${STAGE}\licences"
  SetOutPath "$INSTDIR\sounds"
  File "${STAGE}\sounds\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Korvel"
  ; The game keeps its files in the player's own folder, %LOCALAPPDATA%\korvel.
  CreateShortcut "$SMPROGRAMS\Korvel\Korvel.lnk" "$INSTDIR\korvel.exe" "--dir=xdg" "$INSTDIR\korvel.exe" 0
  CreateShortcut "$SMPROGRAMS\Korvel\Korvel city map.lnk" "$INSTDIR\citymap.exe" "--dir=xdg" "$INSTDIR\citymap.exe" 0
  CreateShortcut "$SMPROGRAMS\Korvel\Uninstall Korvel.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Korvel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Korvel developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvel.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The player's saves in %LOCALAPPDATA%\korvel stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Korvel\Korvel.lnk"
  Delete "$SMPROGRAMS\Korvel\Korvel city map.lnk"
  Delete "$SMPROGRAMS\Korvel\Uninstall Korvel.lnk"
  RMDir "$SMPROGRAMS\Korvel"
  Delete "$INSTDIR\sounds\*.*"
  RMDir "$INSTDIR\sounds"
  RMDir /r "$INSTDIR\espeak-ng-data"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\libespeak-ng-1.dll"
  Delete "$INSTDIR\korvel.exe"
  Delete "$INSTDIR\citymap.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
