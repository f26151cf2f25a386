; The Windows installer of SnakesLadders.scr (NSIS 3, 64-bit):
;   makensis -DVERSION=1.2.3 -DSTAGE=<folder with the .scr, sound\, LICENSE.txt,
;            README.txt> -DOUTFILE=<setup.exe> SnakesLadders.nsi
; Without administrator rights it installs for the current user into
; %LOCALAPPDATA%\Programs\SnakesLadders; run elevated, for all users into
; Program Files\SnakesLadders (/CurrentUser and /AllUsers choose). It selects
; the saver for the user who installs and registers an uninstaller in the
; list of installed programs. /S installs and uninstalls silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION
  !error "VERSION must be defined"
!endif
!ifndef STAGE
  !error "STAGE must be defined"
!endif
!ifndef ICON
  !error "ICON must be defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE must be defined"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define APP "Snakes and Ladders"
!define PUBLISHER "The Snakes and Ladders authors"
!define SCR "SnakesLadders.scr"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\SnakesLadders"
!define DESKTOP_KEY "Control Panel\Desktop"

Name "${APP} Screen Saver"
OutFile "${OUTFILE}"
RequestExecutionLevel user
ManifestDPIAware true
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP} Screen Saver"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"
VIAddVersionKey "FileDescription" "${APP} Screen Saver Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

Var AllUsers

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open the Screen Saver Settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; For all users when elevated (or asked with /AllUsers), else for the
; current user.
Function .onInit
  SetRegView 64
  UserInfo::GetAccountType
  Pop $0
  StrCpy $AllUsers 0
  ${If} $0 == "Admin"
    StrCpy $AllUsers 1
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $2
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
    ${If} $0 != "Admin"
      MessageBox MB_ICONSTOP "Installing for all users needs administrator rights." /SD IDOK
      Abort
    ${EndIf}
    StrCpy $AllUsers 1
  ${EndIf}
  ${If} $AllUsers == 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES64\SnakesLadders"
  ${Else}
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\SnakesLadders"
  ${EndIf}
FunctionEnd

; The saver as the system starts it: by its short name where the file
; system keeps one (a path without spaces), else by its full name.
!macro SaverPath out
  GetFullPathName /SHORT ${out} "$INSTDIR\${SCR}"
  ${If} ${out} == ""
    StrCpy ${out} "$INSTDIR\${SCR}"
  ${EndIf}
!macroend

Section "Install"
  SetOutPath "$INSTDIR"
  File "${STAGE}\${SCR}"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\sound"
  File "${STAGE}\sound\*.wav"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ${If} $AllUsers == 1
    !define ROOT HKLM
    !include "uninstall_entry.nsh"
    !undef ROOT
  ${Else}
    !define ROOT HKCU
    !include "uninstall_entry.nsh"
    !undef ROOT
  ${EndIf}

  ; The installing user's screen saver from now on.
  !insertmacro SaverPath $4
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$4"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
SectionEnd

; The system's own Screen Saver Settings, with this saver selected.
Function OpenScreenSaverSettings
  !insertmacro SaverPath $4
  Exec '"$SYSDIR\rundll32.exe" desk.cpl,InstallScreenSaver $4'
FunctionEnd

Function un.onInit
  SetRegView 64
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; Before the file goes, the names the selection may hold for it.
  !insertmacro SaverPath $4
  StrCpy $5 "$INSTDIR\${SCR}"
  ReadRegStr $6 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  System::Call 'kernel32::GetLongPathNameW(w r6, w .r7, i ${NSIS_MAX_STRLEN}) i .r8'
  ${If} $8 == 0
    StrCpy $7 $6
  ${EndIf}
  ; The comparisons ignore case, as the file system does.
  ${If} $6 != ""
    ${If} $6 == $4
    ${OrIf} $6 == $5
    ${OrIf} $7 == $5
      DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${EndIf}
  ${EndIf}

  Delete "$INSTDIR\${SCR}"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\sound\*.wav"
  RMDir "$INSTDIR\sound"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  ${If} $AllUsers == 1
    DeleteRegKey HKLM "${UNINST_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINST_KEY}"
  ${EndIf}
SectionEnd
