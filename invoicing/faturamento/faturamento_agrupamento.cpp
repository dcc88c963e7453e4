// The invoicing screen's grouping of invoiced load lists: the marked load lists must be one vehicle
// trip (same day, invoicing day, plate, vehicle, carrier and driver) of authorised load lists that
// have no cargo manifest and are neither grouped under another nor masters themselves; they go to
// IN-list 14 and, as copies of their rows, to Q_AgruparRomaneios, which the grouping dialog shows
// and merges.
#include "frame/korva_clausula_in.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/f_faturamento_agrupar_romaneios.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/text.h"

namespace korva::invoicing {

namespace {

constexpr int kClausulaAgrupamento = 14;

[[noreturn]] void Aviso(const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  Abort();
}

// The columns that make one trip, each with the warning a different value gives; compared as the
// texts the fields show (two times of one day are one date).
struct Referencia {
  const char* campo;
  const char* mensagem;
};

constexpr Referencia kReferencias[] = {
    {"DATA_ROMANEIO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
    {"DATA_FATURAMENTO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
    {"PLACA_VEICULO", "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
    {"CODIGO_VEICULO", "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
    {"SEQUENCIAL_TRANSPORTADORA", "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
    {"CODIGO_MOTORISTA", "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
};

// Appends a copy of the source's current row (fields matched by name).
void CopiaLinha(data::DataSet& origem, data::MemoryDataSet& destino) {
  destino.Append();
  for (int i = 0; i < destino.FieldCount(); ++i) {
    data::Field& campo = destino.Fields(i);
    campo.SetValue(origem.FieldByName(campo.FieldName()).AsVariant());
  }
  destino.Post();
}

}  // namespace

void TF_Faturamento::b_AgruparClick(TObject* /*Sender*/) {
  if (QuantidadeRomaneiosSelecionados() == 0) Aviso("Selecione um romaneio para continuar.");
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.", mtConfirmation, mbYesNo) !=
      mrYes)
    return;

  const double atual = Q_Romaneio.IsEmpty() ? 0 : Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  LimpaClausulaIn(kClausulaAgrupamento);
  if (Q_AgruparRomaneios.Active()) {
    Q_AgruparRomaneios.EmptyDataSet();
  } else {
    Q_AgruparRomaneios.CopyFieldsFrom(Q_Romaneio);
    Q_AgruparRomaneios.CreateDataSet();
  }

  std::vector<std::string> referencia;
  for (int record : cxGrid1DBTableView1->DisplayOrder()) {
    if (!Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", cxGrid1DBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO")))
      continue;
    if (NumeroOuZero(Q_Romaneio.FieldByName("SELECAO_EDOC").AsVariant()) != 1) continue;
    if (referencia.empty())
      for (const Referencia& r : kReferencias) referencia.push_back(Q_Romaneio.FieldByName(r.campo).AsString());
    for (size_t i = 0; i < std::size(kReferencias); ++i)
      if (Q_Romaneio.FieldByName(kReferencias[i].campo).AsString() != referencia[i]) Aviso(kReferencias[i].mensagem);
    if (Q_Romaneio.FieldByName("TIPO_ROMANEIO").AsString() != "I")
      Aviso("Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\".");
    if (!Trim(Q_Romaneio.FieldByName("ID_MDFE").AsString()).empty())
      Aviso("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado.");
    if (!Trim(Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO_MESTRE").AsString()).empty())
      Aviso("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\".");
    if (Q_Romaneio.FieldByName("RM").AsString() == "1")
      Aviso("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".");
    InsereClausulaIn(kClausulaAgrupamento, Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
    CopiaLinha(Q_Romaneio, Q_AgruparRomaneios);
  }

  {
    Owned<TF_Faturamento_Agrupar_Romaneios> agrupar(CreateOwned<TF_Faturamento_Agrupar_Romaneios>(*this, *this));
    agrupar->ShowModal();
  }
  ReabreRomaneios(atual);
}

}  // namespace korva::invoicing
