; The entry in the system's list of installed programs, under ${ROOT}.
WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayName" "${APP} Screen Saver"
WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
WriteRegStr ${ROOT} "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${SCR},0"
WriteRegStr ${ROOT} "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
WriteRegStr ${ROOT} "${UNINST_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
WriteRegStr ${ROOT} "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
WriteRegDWORD ${ROOT} "${UNINST_KEY}" "NoModify" 1
WriteRegDWORD ${ROOT} "${UNINST_KEY}" "NoRepair" 1
WriteRegDWORD ${ROOT} "${UNINST_KEY}" "EstimatedSize" $1
