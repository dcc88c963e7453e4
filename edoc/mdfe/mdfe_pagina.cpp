// The MDF-e page of the manager: its grid and buttons, the entry method that opens the manager on
// the manifests a caller listed, the selection of the ticked manifests and the ticking again after
// an operation.
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_queries.h"
#include "frame/korva_clausula_in.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr const char* kNomeGerenciadorMDFe = "GerenciadorMDFe";

TGridColumn* Coluna(TComponent& dono, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption, bool visivel = true) {
  TGridColumn* column = dono.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Visible = visivel;
  return column;
}

TButton* Botao(TComponent& dono, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* button = dono.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

// A list whose rows are changed on screen only (the ticks): posting a row writes nothing back.
void ListaMarcavel(data::Query& query, const char* sql) {
  query.SQL.SetText(sql);
  query.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
}

}  // namespace

TGerenciadorMDFe::TGerenciadorMDFe(TComponent* owner) : TComponent(owner), form(*dynamic_cast<TF_eDoc*>(owner)) {
  ListaMarcavel(form.Q_MDFe, sql_mdfe::kSqlMDFe);
  form.Q_MDFe.AfterOpen = [this](data::DataSet& dataSet) { Q_MDFeAfterOpen(dataSet); };
  Q_MDFeRomaneioViagem.Name = "Q_MDFeRomaneioViagem";
  Q_MDFeRomaneioViagem.SQL.SetText(sql_mdfe::kSqlMDFeRomaneioViagem);
  Q_MDFeSelecionado.Name = "Q_MDFeSelecionado";
  Q_MDFeSelecionado.SQL.SetText(sql_mdfe::kSqlMDFeSelecionado);
  Q_VerificaFatVia_MDFe.Name = "Q_VerificaFatVia_MDFe";
  Q_VerificaFatVia_MDFe.SQL.SetText(sql_mdfe::kSqlVerificaFatViaMDFe);
  Q_MDFeEmail.Name = "Q_MDFeEmail";
  Q_MDFeEmail.SQL.SetText(sql_mdfe::kSqlMDFeEmail);
  Q_MDFeDocumentos.Name = "Q_MDFeDocumentos";
  Q_MDFeDocumentos.SQL.SetText(sql_mdfe::kSqlMDFeDocumentos);
  Q_CancelamentoMDFe.Name = "Q_CancelamentoMDFe";
  Q_CancelamentoMDFe.SQL.SetText(sql_mdfe::kSqlCancelamentoMDFe);
  Q_EncerramentoMDFe.Name = "Q_EncerramentoMDFe";
  Q_EncerramentoMDFe.SQL.SetText(sql_mdfe::kSqlEncerramentoMDFe);
  Q_RomaneioEnvioMonitoramentoViagem.Name = "Q_RomaneioEnvioMonitoramentoViagem";
  Q_RomaneioEnvioMonitoramentoViagem.SQL.SetText(sql_mdfe::kSqlRomaneioEnvioMonitoramentoViagem);
  DS_MDFe.SetDataSet(&form.Q_MDFe);
  construirPaginaMDFe();
}

TGerenciadorMDFe& TGerenciadorMDFe::De(TF_eDoc& gerenciador) {
  auto* mdfe = dynamic_cast<TGerenciadorMDFe*>(gerenciador.FindComponent(kNomeGerenciadorMDFe));
  if (mdfe == nullptr) throw Exception("Gerenciamento de MDF-e não disponível.");
  return *mdfe;
}

void TGerenciadorMDFe::construirPaginaMDFe() {
  cxGridDBTVMDFe = Add<TGridView>("cxGridDBTVMDFe", form.TabSheetMDFe);
  cxGridDBTVMDFe->SetDataSource(&DS_MDFe);
  cxGridDBTVMDFe->KeyFieldNames = "ID_MDFE";
  cxGridDBTVMDFeSEL = Add<TGridColumn>("cxGridDBTVMDFeSEL", cxGridDBTVMDFe);
  cxGridDBTVMDFeSEL->FieldName = "SEL";
  cxGridDBTVMDFeSEL->Caption = "Sel";
  cxGridDBTVMDFeSEL->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeMod", "MODELO_CODIGO_DOCUMENTO", "Mod");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeEsp", "ESPECIE", "Esp");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeSerie", "SERIE", "Série");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeDocumento", "NUMERO_MDFE", "Documento");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeID_MDFE", "ID_MDFE", "ID_MDFE", false);
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeSituacao", "DESCRICAO_SITUACAO", "Situação");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeModo", "MODO", "Modo");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeTipo", "DESCRICAO_TIPO_EMITENTE", "Tipo MDFe");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeEMITENTE_ID_ENTIDADE", "EMITENTE_ID_ENTIDADE", "EMITENTE_ID_ENTIDADE",
         false);
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeEmitente", "EMITENTE_RAZAO_SOCIAL", "Emitente");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFePlaca", "VEICULO1_PLACA", "Placa");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeEmissao", "DATA_EMISSAO", "Emissão");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeValorCarga", "TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeUsuarioCriacao", "USUARIO_CRIACAO", "Usuário Criação");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeQtdDoc", "TOTAL_QUANTIDADE_DOC", "Qtd Doc.");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeUsuarioCancelamento", "USUARIO_CANCELAMENTO", "Usuário Cancelamento");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeDataCancelamento", "DATA_CANCELAMENTO", "Data Cancelamento");
  Coluna(*this, cxGridDBTVMDFe, "cxGridDBTVMDFeChave", "CHAVE_ACESSO", "Chave Acesso");
  btnObservacaoMDFe = Botao(*this, form.TabSheetMDFe, "btnObservacaoMDFe", "Observações");
  btnObservacaoMDFe->OnClick = [this](TObject* sender) { btnObservacaoMDFeClick(sender); };
  // The driver rows are only read by this screen (the TX2 writer's "condutor" blocks): the
  // button that would add one stays hidden whenever the page is shown.
  btnInserirCondutor = Botao(*this, form.TabSheetMDFe, "btnInserirCondutor", "Inserir Condutor");
  btnInserirCondutor->Visible = false;
}

void TGerenciadorMDFe::Q_MDFeAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").DisplayFormat = "#,0.00";
  DataSet.FieldByName("TOTAL_QUANTIDADE_DOC").DisplayFormat = "#,0";
}

void TGerenciadorMDFe::gerenciarMDFe() {
  for (TTabSheet* oculta : {form.TabSheetCTe, form.TabSheetNFSe, form.TabSheetOrdemCompra, form.TabSheetRomaneio,
                            form.TabSheetNFe, form.TabSheetViagem})
    oculta->TabVisible = false;
  form.TabSheetMDFe->TabVisible = true;
  form.PageControl1->SetActivePage(form.TabSheetMDFe);
  form.Panel4->Visible = true;
  for (TControl* visivel : std::initializer_list<TControl*>{form.btnEncerra, form.btnPreview, form.btnExporta})
    visivel->Visible = true;
  for (TControl* oculto : std::initializer_list<TControl*>{btnInserirCondutor, form.btnComprovante, form.btnInutiliza,
                                                          form.btnDocumentos, form.btnTermoCompromisso,
                                                          form.BtnCertificados})
    oculto->Visible = false;
  form.LblDanfeDacte->Caption = "DAMDFE";
  form.LblDanfeDacte->Left = 350;
  form.btnPreview->Left = 351;
  form.btnImprime->Left = 429;
  form.Q_MDFe.Close();
  form.Q_MDFe.Open();
  if (form.Q_MDFe.IsEmpty()) {
    MessageDlg(kNenhumDocumento, mtWarning, {mbOK});
    return;
  }
  form.Q_MDFe.First();
  form.ConfigurarParametrosEDoc(form.Q_MDFe.FieldByName("EMITENTE_CNPJ").Value());
  form.VerificaVencimentoCertificado("mdfe");
  if (form.Q_Parametros.Active() && !form.Q_Parametros.IsEmpty())
    form.carregarMotivosContingencia(form.Q_Parametros.FieldByName("edoc_motivos_contingencia").AsString());
  carregarModosMDFe();
  form.ShowModal();
}

data::Query& TGerenciadorMDFe::selecionarMDFe() {
  LimpaClausulaIn(kClausulaSelecionadas);
  for (int record : cxGridDBTVMDFe->DisplayOrder())
    if (cxGridDBTVMDFe->RecordValue(record, "SEL").AsString() == "1")
      InsereClausulaIn(kClausulaSelecionadas, cxGridDBTVMDFe->RecordValue(record, "ID_MDFE"));
  Q_MDFeSelecionado.Close();
  Q_MDFeSelecionado.Open();
  return Q_MDFeSelecionado;
}

// Sets SEL of every row the grid shows, found in the list by its number, to what `valor` gives
// from its current value.
void TGerenciadorMDFe::marcarLinhasMDFe(const std::function<int(int atual)>& valor) {
  data::Query& lista = form.Q_MDFe;
  cxGridDBTVMDFe->FullExpand();
  std::vector<Variant> numeros;
  for (int record : cxGridDBTVMDFe->DisplayOrder()) numeros.push_back(cxGridDBTVMDFe->RecordValue(record, "NUMERO_MDFE"));
  lista.DisableControls();
  try {
    for (const Variant& numero : numeros) {
      if (!lista.Locate("NUMERO_MDFE", numero)) continue;
      lista.Edit();
      lista.FieldByName("SEL").SetAsInteger(valor(lista.FieldByName("SEL").AsInteger()));
      lista.Post();
    }
  } catch (...) {
    lista.EnableControls();
    throw;
  }
  lista.EnableControls();
}

void TGerenciadorMDFe::marcarMDFe(int valor) {
  form.Q_MDFe.Close();
  form.Q_MDFe.Open();
  marcarLinhasMDFe([valor](int) { return valor; });
}

void TGerenciadorMDFe::inverterSelecaoMDFe() {
  marcarLinhasMDFe([](int atual) { return atual == 1 ? 0 : 1; });
}

void TGerenciadorMDFe::reselecionarMDFe(data::Query& selecionados) {
  try {
    data::Query* lista = form.queryAtiva();
    if (lista == nullptr) lista = &form.Q_MDFe;
    lista->Close();
    lista->Open();
    if (form.Q_MDFe.GetDatabase().InTransaction()) form.Q_MDFe.GetDatabase().Rollback();
    if (lista != &form.Q_MDFe) {
      // The load list or trip shown first keeps its own list; the manifests are ticked on theirs.
      form.Q_MDFe.Close();
      form.Q_MDFe.Open();
    }
    try {
      for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
        if (!form.Q_MDFe.Locate("ID_MDFE", selecionados.FieldByName("ID_MDFE").Value())) continue;
        form.Q_MDFe.Edit();
        form.Q_MDFe.FieldByName("SEL").SetAsInteger(1);
        form.Q_MDFe.Post();
      }
    } catch (const Exception&) {
      // The ticking ends where it could not go on; the list stays as read.
    }
  } catch (const Exception& erro) {
    form.exibirLog(erro.what(), clBlack);
  }
}

}  // namespace korva::edoc
