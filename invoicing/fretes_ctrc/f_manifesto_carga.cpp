// The cargo-manifest list: its data set with the insert and post rules, the company and state
// filter, and "&Novo", which opens the manifest editor.
#include "invoicing/fretes_ctrc/f_manifesto_carga.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_manifesto_carga_detalhe.h"
#include "invoicing/fretes_ctrc/fretes_ctrc_queries.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

// Keeps one data set of manifests for both the list and its editor. Filtra binds the company and
// state boxes and opens it; B_AlteraClick then starts a new record in it through the editor. The
// insert rule gives that record a key and perhaps a freight bill, the post rule stamps state,
// company and user, and the number is settled last, when the row is written. The data set must be
// open and the company chosen before a record is started.
TF_ManifestoCarga* F_ManifestoCarga = nullptr;

namespace {

// The outer joins keep a manifest whose freight bill, sender or recipient is not found, with Null
// in the joined columns. Those columns are for display, so the insert and update statements leave
// them out.
constexpr const char* kSqlManifestoCarga = R"(
SELECT M.ID_MANIFESTO_CARGA, M.NUMERO_MANIFESTO, TRUNC(M.DATA_EMISSAO) DATA_EMISSAO, M.SITUACAO, M.USUARIO_EMISSAO,
       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.MOTIVO_CANCELAMENTO, M.USUARIO_REEMISSAO, M.OBSERVACAO,
       M.ID_FRETE_CTRC, M.CODIGO_EMPRESA, F.NUMERO_CTRC, F.VALOR_TOTAL, R.NOME REMETENTE, D.NOME DESTINATARIO
  FROM KORVA_PEC.MANIFESTO_CARGA M, KORVA_PEC.FRETE_CTRC F, KORVA_VEN.ENTIDADE R, KORVA_VEN.ENTIDADE D
 WHERE F.ID_FRETE_CTRC(+) = M.ID_FRETE_CTRC
   AND R.ID_ENTIDADE(+) = F.ID_ENTIDADE_REMETENTE
   AND D.ID_ENTIDADE(+) = F.ID_ENTIDADE_DESTINATARIO
   AND M.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)
 ORDER BY M.NUMERO_MANIFESTO)";

constexpr const char* kSqlInsereManifesto = R"(
INSERT INTO KORVA_PEC.MANIFESTO_CARGA (
  ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, DATA_EMISSAO, SITUACAO, USUARIO_EMISSAO, USUARIO_CANCELAMENTO,
  DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO, USUARIO_REEMISSAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)
VALUES (
  :ID_MANIFESTO_CARGA, :NUMERO_MANIFESTO, TRUNC(:DATA_EMISSAO), :SITUACAO, :USUARIO_EMISSAO, :USUARIO_CANCELAMENTO,
  :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO, :USUARIO_REEMISSAO, UPPER(:OBSERVACAO), :ID_FRETE_CTRC, :CODIGO_EMPRESA))";

// The row is found by the key it had when read, through the OLD_ parameter; the key itself is not
// among the columns set.
constexpr const char* kSqlModificaManifesto = R"(
UPDATE KORVA_PEC.MANIFESTO_CARGA SET
  NUMERO_MANIFESTO = :NUMERO_MANIFESTO, DATA_EMISSAO = TRUNC(:DATA_EMISSAO), SITUACAO = :SITUACAO,
  USUARIO_EMISSAO = :USUARIO_EMISSAO, USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO,
  DATA_CANCELAMENTO = :DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,
  USUARIO_REEMISSAO = :USUARIO_REEMISSAO, OBSERVACAO = UPPER(:OBSERVACAO), ID_FRETE_CTRC = :ID_FRETE_CTRC,
  CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA)";

constexpr const char* kSqlExcluiManifesto = R"(
DELETE FROM KORVA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA)";

}  // namespace

KORVA_REGISTER_FORM(TF_ManifestoCarga);

TF_ManifestoCarga::TF_ManifestoCarga(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Emissão de Manifesto Carga ";
  Q_ManifestoCarga.Name = "Q_ManifestoCarga";
  Q_ManifestoCarga.SQL.SetText(kSqlManifestoCarga);
  UpdateSQL1.Name = "UpdateSQL1";
  UpdateSQL1.InsertSQL.SetText(kSqlInsereManifesto);
  UpdateSQL1.ModifySQL.SetText(kSqlModificaManifesto);
  UpdateSQL1.DeleteSQL.SetText(kSqlExcluiManifesto);
  Q_ManifestoCarga.SetUpdateObject(&UpdateSQL1);
  Q_ManifestoCarga.SetCachedUpdates(true);
  Q_ManifestoCarga.AfterOpen = [](data::DataSet& ds) { ds.FieldByName("VALOR_TOTAL").DisplayFormat = ",0.00"; };
  Q_ManifestoCarga.AfterInsert = [this](data::DataSet& ds) { Q_ManifestoCargaAfterInsert(ds); };
  Q_ManifestoCarga.BeforePost = [this](data::DataSet& ds) { Q_ManifestoCargaBeforePost(ds); };
  DS_ManifestoCarga.SetDataSet(&Q_ManifestoCarga);
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(fretes_ctrc::kSqlEmpresa);
  DS_Empresa.SetDataSet(&Q_Empresa);

  Panel_Filtro = Add<TPanel>("Panel_Filtro");
  Panel_Filtro->Align = alTop;
  Add<TLabel>("lblEmpresa", Panel_Filtro)->Caption = "Empresa";
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", Panel_Filtro);
  DBLookupComboBox1->ListSource = &DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "NOME";
  const auto caixa = [this](const char* name, const char* caption) {
    TCheckBox* c = Add<TCheckBox>(name, Panel_Filtro);
    c->Caption = caption;
    c->OnClick = [this](TObject*) { Filtra(); };
    return c;
  };
  CheckBox1 = caixa("CheckBox1", "Geradas");
  CheckBox2 = caixa("CheckBox2", "Impressos");
  CheckBox3 = caixa("CheckBox3", "Cancelados");
  CheckBox1->SetChecked(true);
  DBLookupComboBox1->OnClick = [this](TObject*) { Filtra(); };

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_ManifestoCarga);
  DBGrid1->ReadOnly = true;
  DBGrid1->AddColumn("NUMERO_MANIFESTO", "Número", 70);
  DBGrid1->AddColumn("DATA_EMISSAO", "Emissão", 70);
  DBGrid1->AddColumn("NUMERO_CTRC", "CTRC", 60);
  DBGrid1->AddColumn("REMETENTE", "Remetente", 200);
  DBGrid1->AddColumn("DESTINATARIO", "Destinatário", 200);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 80);
  Grid = DBGrid1;
  MainTable = &Q_ManifestoCarga;
  // "&Novo" goes through B_AlteraClick, which in this form starts a new record.
  B_Novo->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  F_ManifestoCarga = this;
}

TF_ManifestoCarga::~TF_ManifestoCarga() {
  // A newer list may have taken the global pointer since, so it is cleared only while it still
  // points at this one.
  if (F_ManifestoCarga == this) F_ManifestoCarga = nullptr;
}

// An unticked box binds Null, and a comparison with Null matches no row. With "Geradas" alone
// ticked the condition is SITUACAO IN ('G', NULL, NULL) and returns the rows in state G; with no
// box ticked, or no company chosen, the list is empty.
void TF_ManifestoCarga::Filtra() {
  const Variant empresa = DBLookupComboBox1->KeyValue();
  Q_ManifestoCarga.Close();
  Q_ManifestoCarga.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_ManifestoCarga.ParamByName("Geradas").SetValue(CheckBox1->Checked() ? Variant("G") : Variant());
  Q_ManifestoCarga.ParamByName("Impressos").SetValue(CheckBox2->Checked() ? Variant("I") : Variant());
  Q_ManifestoCarga.ParamByName("Cancelados").SetValue(CheckBox3->Checked() ? Variant("C") : Variant());
  Q_ManifestoCarga.Open();
}

void TF_ManifestoCarga::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // The editor takes this list as its owner and works on Q_ManifestoCarga itself, not on a copy.
  F_ManifestoCargaDetalhe = CreateOwned<TF_ManifestoCargaDetalhe>(*this);
  Owned<TF_ManifestoCargaDetalhe> editor(F_ManifestoCargaDetalhe);
  editor->NovoRegistro(Q_ManifestoCarga);
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(data::DataSet& DataSet) {
  // The key is drawn at insert rather than at save, because the editor opens the items by it and
  // the post rule passes over a record without one.
  DataSet.FieldByName("ID_MANIFESTO_CARGA").SetValue(Variant(ProximoValorSequencia("korva_pec.sq_manifesto_carga")));
  // NUMERO_CTRC is what the editor shows, ID_FRETE_CTRC is what is stored. With the flag off or no
  // current bill, both stay unset and the user names the bill in the editor.
  if (frete && F_Fretes_CTRC != nullptr && !F_Fretes_CTRC->Q_Fretes.IsEmpty()) {
    DataSet.FieldByName("NUMERO_CTRC").SetValue(F_Fretes_CTRC->Q_Fretes.FieldByName("NUMERO_CTRC").Value());
    // The manifest belongs to that very bill, whatever other company numbers a bill alike.
    DataSet.FieldByName("ID_FRETE_CTRC").SetValue(F_Fretes_CTRC->Q_Fretes.FieldByName("ID_FRETE_CTRC").Value());
  }
}

void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(data::DataSet& DataSet) {
  // Later edits of a stored manifest leave here at once, so they keep its state, company and
  // issuing user.
  if (DataSet.State() != data::dsInsert || DataSet.FieldByName("ID_MANIFESTO_CARGA").IsNull()) return;
  DataSet.FieldByName("SITUACAO").SetAsString("G");
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
  DataSet.FieldByName("USUARIO_EMISSAO").SetAsString(UsuarioAtual());
  // The check waits for the write, since other users can store manifests after the number was
  // proposed. The callback holds a reference to the data set, which must outlive the save.
  DataSet.WhenWritten([this, &DataSet] { ConfirmaNumeroManifesto(DataSet); });
}

// The number the editor proposed, read again under the save's lock: another clerk's manifest may
// have taken it meanwhile, and this one then takes the next (the clerk told once it is stored).
void TF_ManifestoCarga::ConfirmaNumeroManifesto(data::DataSet& manifesto) {
  data::Field& campo = manifesto.FieldByName("NUMERO_MANIFESTO");
  const double numero = campo.AsFloat();
  // This count and the MAX below cover all companies, which share one number series. If 57 was
  // proposed and others have stored 57 and 58, the count is above zero and the new number is 59.
  const double tomados = ValorSQL("SELECT COUNT(*) FROM korva_pec.manifesto_carga WHERE numero_manifesto = :numero",
                                  {{"numero", Variant(numero)}})
                             .AsDouble();
  if (tomados == 0) return;
  const double novo = ValorSQL("SELECT NVL(MAX(NVL(numero_manifesto, 0)), 0) + 1 FROM korva_pec.manifesto_carga").AsDouble();
  campo.SetAsFloat(novo);
  const std::string aviso = "O número " + FormatFloat("0", numero) + " foi utilizado por outro usuário enquanto o "
                            "manifesto era digitado: o manifesto foi gravado com o número " + FormatFloat("0", novo) + ".";
  // Waiting for the commit means no message for a save that is rolled back, and no transaction
  // held open while the user reads. The text is captured by copy because the local is gone by
  // then.
  Q_ManifestoCarga.GetDatabase().AfterCommit([aviso] { MessageDlg(aviso, mtInformation, {mbOK}); });
}

}  // namespace korva::invoicing
