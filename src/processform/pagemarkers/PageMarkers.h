#pragma once

#include "processform/page/Page.h"
#include "processform/pagemarkers/DataMemo.h"
#include "workspace/markers/MarkerCommands.h"
#include "workspace/transport/Transport.h"

namespace kv {

/// The marker commands of the parameter page: those of every list, and those that work with the data memo.
class PageMarkers {
public:
    PageMarkers(Page& page, const Transport& transport);

    MarkerCommands Commands;
    /// "LoopPt-->Data": a time that goes to a marker goes into the data memo too.
    Watched<bool> LoopToData;
    /// Set by the editor for as long as it exists.
    DataMemo* Memo = nullptr;

    void AddPlayPointMarker() { Commands.AddMarker(m_transport.PlayPosition()); }
    void LoopStartToMarkers();
    void LoopStartToLeftMarker();
    void EndTimeToMarker();

    void MarkersToMemo();
    void MemoToMarkers();

private:
    bool MemoShown() const { return Memo && Memo->IsShown(); }
    void AppendToMemo(const QString& time);
    void Refuse(const QString& reason);
    QStringList MarkerLines(const QStringList& kept) const;

    Page& m_page;
    const Transport& m_transport;
};

} // namespace kv
