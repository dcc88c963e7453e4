/*
 * Builds the manager window entirely in code and then adapts it to the document being shown. The
 * constructor names the queries and gives most of them their SQL, connects the data sources, lets
 * the construir… methods create the controls, and finally runs the registered extensions over the
 * finished form. FormCreate resets the working state, and FormShow decides from the visible tabs
 * and the current rows which buttons and contingency controls apply. PageControl1Change then
 * rearranges the shared buttons for the trip, load list and manifest pages. Those pages share one
 * service panel and one set of issuer settings, so the last page activated determines what both
 * hold.
 */
#include "edoc/manager/edoc_form.h"

#include "edoc/manager/duplicata_sql.h"
#include "edoc/manager/edoc_queries.h"
#include "platform/base/text.h"
#include "frame/korva_lookups.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

// The manager created last, or null when there is none. The constructor sets it as its first
// statement, so code that runs while the controls are being built can already reach the form
// through it, although the form is still incomplete.
TF_eDoc* F_eDoc = nullptr;

namespace {

// The click handler is left unset, so a button made here does nothing until the calling construir…
// method assigns OnClick.
TButton* Botao(TF_eDoc& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

// Many callers drop the returned pointer because the text is fixed. Only labels that change at run
// time, such as LblDanfeDacte or lblSefaz, are kept in a member.
TLabel* Rotulo(TF_eDoc& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

// Creates two controls: the data text and, before it, a caption label whose name is "lbl" plus the
// given name. "DBTextValor" therefore also produces "lblDBTextValor", and neither name may be used
// for another control. The label's pointer is not returned, so hiding the field alone leaves its
// caption on screen.
TDBText* Campo(TF_eDoc& form, TWinControl* parent, data::DataSource* source, const std::string& name,
               const std::string& caption, const std::string& field) {
  Rotulo(form, parent, "lbl" + name, caption);
  TDBText* text = form.Add<TDBText>(name, parent);
  text->SetDataSource(source);
  text->SetDataField(field);
  return text;
}

// A list whose rows are changed on screen only (ticks, the numbers a send copies into them):
// posting a row writes nothing back.
void ListaMarcavel(data::Query& query, const std::string& name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
  // The update kind is ignored, so inserted and deleted rows are reported as applied just like
  // edited ones. A list that must store its changes cannot be set up through this helper.
  query.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
}

// Columns made here are read-only. The SEL tick columns need editing and are therefore created
// directly with Add in the page builders.
TGridColumn* Coluna(TF_eDoc& form, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption) {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  return column;
}

}  // namespace

KORVA_REGISTER_FORM(TF_eDoc);

// TOperacoesPDV is a base class, so it receives the reference to this form before any of the
// form's own members exist. Its constructor may keep the reference but must not touch queries or
// controls through it.
TF_eDoc::TF_eDoc(TComponent* owner) : TF_Single_Form5(owner), TOperacoesPDV(*this), Q_Parametros(edoc.Q_Parametros) {
  F_eDoc = this;
  Caption = "Gerenciador e-Doc";
  Height = 605;
  // Both callbacks capture the bare form pointer, so they may be called only while the form is
  // alive.
  edoc.exibirLog = [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); };
  edoc.limparLog = [this] { limparLog(); };

  PageControl1 = Add<TPageControl>("PageControl1");
  TabSheetNFe = Add<TTabSheet>("TabSheetNFe", PageControl1);
  TabSheetNFe->Caption = "NFe";
  TabSheetCTe = Add<TTabSheet>("TabSheetCTe", PageControl1);
  TabSheetCTe->Caption = "CTe";
  TabSheetNFSe = Add<TTabSheet>("TabSheetNFSe", PageControl1);
  TabSheetNFSe->Caption = "NFSe";
  TabSheetRomaneio = Add<TTabSheet>("TabSheetRomaneio", PageControl1);
  TabSheetRomaneio->Caption = "Romaneio";
  TabSheetOrdemCompra = Add<TTabSheet>("TabSheetOrdemCompra", PageControl1);
  TabSheetOrdemCompra->Caption = "Ordem de Compra";
  TabSheetViagem = Add<TTabSheet>("TabSheetViagem", PageControl1);
  TabSheetViagem->Caption = "Viagem";
  TabSheetMDFe = Add<TTabSheet>("TabSheetMDFe", PageControl1);
  TabSheetMDFe->Caption = "MDFe";
  TabSheetDFe = Add<TTabSheet>("TabSheetDFe", PageControl1);
  TabSheetDFe->Caption = " DFe ";
  // Attached once all the tabs exist, so a change raised while they are being added cannot reach
  // the handler, which works with queries and buttons that are set up further down.
  PageControl1->OnChange = [this](TObject* sender) { PageControl1Change(sender); };

  Q_NFe.Name = "Q_NFe";
  Q_NFe.SQL.SetText(kSqlNFe);
  ListaMarcavel(Q_Romaneio, "Q_Romaneio", kSqlRomaneio);
  ListaMarcavel(Q_OrdemCompra, "Q_OrdemCompra", kSqlOrdemCompra);
  // These queries get only a name here, with no statement. Code that opens one must first make
  // sure its text was supplied, as PageControl1Change does for Q_MDFe.
  Q_Cte.Name = "Q_Cte";
  Q_Viagem.Name = "Q_Viagem";
  Q_NFSe.Name = "Q_NFSe";
  Q_MDFe.Name = "Q_MDFe";
  Q_NotasDestinadas.Name = "Q_NotasDestinadas";
  Q_NotasDestinadas.SQL.SetText(kSqlNotasDestinadas);
  ListaMarcavel(Q_NFeSelecionada, "Q_NFeSelecionada", kSqlNFeSelecionada);
  Q_ParametrosVendas.Name = "Q_ParametrosVendas";
  Q_ParametrosVendas.SQL.SetText(kSqlParametrosVendas);
  Q_NotaFiscal.Name = "Q_NotaFiscal";
  Q_ItemNota.Name = "Q_ItemNota";
  Q_email.Name = "Q_email";
  Q_email.SQL.SetText(kSqlEmail);
  ListaMarcavel(Q_Observacoes, "Q_Observacoes", kSqlObservacoes);
  // The remarks list is markable too: ticks and edits made through this source stay in memory and
  // are not written back by posting.
  DS_Observacoes.SetDataSet(&Q_Observacoes);
  Q_Documentos_Financeiros.Name = "Q_Documentos_Financeiros";
  Q_Documentos_Financeiros.SQL.SetText(kSqlDocumentosFinanceiros);
  Q_Impressao_Duplicata.Name = "Q_Impressao_Duplicata";
  Q_Impressao_Duplicata.SQL.SetText(kSqlImpressaoDuplicata);
  Q_Impressao_Duplicata_MetodoC.Name = "Q_Impressao_Duplicata_MetodoC";
  Q_Impressao_Duplicata_MetodoC.SQL.SetText(kSqlImpressaoDuplicataMetodoC);
  Q_DuplicataSemTitulo.Name = "Q_DuplicataSemTitulo";
  Q_DuplicataSemTitulo.SQL.SetText(kSqlDuplicataSemTitulo);
  Q_Duplicata_Marchant.Name = "Q_Duplicata_Marchant";
  Q_Duplicata_Marchant.SQL.SetText(kSqlDuplicataMarchant);
  Q_VerificaMarchant.Name = "Q_VerificaMarchant";
  Q_VerificaMarchant.SQL.SetText(kSqlVerificaMarchant);
  QVoucher.Name = "QVoucher";
  QVoucher.SQL.SetText(kSqlVoucher);
  Q_Relatorio.Name = "Q_Relatorio";
  Q_Relatorio.SQL.SetText(kSqlRelatorio);
  Q_VerificaControle.Name = "Q_VerificaControle";
  Q_VerificaControle.SQL.SetText(kSqlVerificaControle);
  Q_ParametrosPlugBoleto.Name = "Q_ParametrosPlugBoleto";
  Q_XMLMDeExportados.Name = "Q_XMLMDeExportados";
  Q_XMLMDeExportados.SQL.SetText(kSqlXMLMDeExportados);
  // The sources are connected before the page builders run, because those builders bind their
  // fields and grids to them. Both ends are members of the form, so the stored addresses stay
  // valid for as long as it lives.
  DS_NFe.SetDataSet(&Q_NFe);
  DS_NotasDestinadas.SetDataSet(&Q_NotasDestinadas);
  DS_Romaneio.SetDataSet(&Q_Romaneio);
  DS_OrdemCompra.SetDataSet(&Q_OrdemCompra);

  // The page builders use the tab sheets created above as parents, so they cannot be moved ahead
  // of that block.
  construirPaginaNFe();
  construirPaginaDFe();
  construirPaginaRomaneio();
  construirPaginaOrdemCompra();
  construirBotoes();
  construirGerenciador();
  construirSelecao();
  construirImpressao();
  construirIntegracoes();
  construirImpressaoFormulario();

  construirControleContingencia();
  construirPreferenciaImpressao();
  construirVerificaCertificado();
  construirPosAutorizacao();

  SalvarXMLDFe = Add<TSaveDialog>("SalvarXMLDFe");
  construirRelatoriosDocumentos();
  // The names are set before the extensions run, so that an extension which attaches only some of
  // a document's flows still leaves a proper name for the message about the others.
  fluxosCTe.documento = "CT-e";
  fluxosMDFe.documento = "MDF-e";
  fluxosNFSe.documento = "NFS-e";
  // Must stay last: an extension gets the complete form and may replace anything set above,
  // including handlers and query texts. One that is registered after this loop has run does not
  // reach this instance.
  for (const auto& extensao : Extensoes()) extensao(*this);
}

TF_eDoc::~TF_eDoc() {
  // The pointer is cleared only when it still refers to this form. If manager A is opened, then B,
  // and A is closed first, F_eDoc points to B and has to stay that way.
  if (F_eDoc == this) F_eDoc = nullptr;
}

void TF_eDoc::construirPaginaNFe() {
  DBTextIdNota = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextIdNota", "ID", "ID_NOTA_FISCAL");
  DBTextTipo = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextTipo", "Tipo", "TIPO");
  DBTextDocumento = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextDocumento", "Documento", "NUMERO_DOCUMENTO");
  DBText4 = Campo(*this, TabSheetNFe, &DS_NFe, "DBText4", "Chave de Acesso", "CHAVE_ACESSO");
  DBTextEntidade = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextEntidade", "Entidade", "ID_ENTIDADE");
  DBTextRazaoSocial = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextRazaoSocial", "Razão Social", "RAZAO_SOCIAL");
  DBTextDataEmissao = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextDataEmissao", "Data Emissão", "DATA_EMISSAO");
  DBTextValor = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextValor", "Valor", "VALOR_TOTAL");
  DBTextSituacao = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextSituacao", "Situação", "SITUACAO_NOTA");
  DBTextModo = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextModo", "Modo", "DESCRICAO_FORMA_EMISSAO");
  DBTextProtocolo = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextProtocolo", "Protocolo", "NUMERO_PROTOCOLO");
  // Made without Campo because it has no caption of its own; the date belongs to the protocol
  // number created just before it.
  DBTextDataProtocolo = Add<TDBText>("DBTextDataProtocolo", TabSheetNFe);
  DBTextDataProtocolo->SetDataSource(&DS_NFe);
  DBTextDataProtocolo->SetDataField("DATA_AUTORIZACAO");
  DBTextFeitoPor = Campo(*this, TabSheetNFe, &DS_NFe, "DBTextFeitoPor", "Feito por", "USUARIO_TRANSMISSAO");
  // The cancellation fields are children of this group, directly or through PnlProtocolo, so the
  // group's Visible alone shows or hides them all.
  GroupCancelamento = Add<TGroupBox>("GroupCancelamento", TabSheetNFe);
  GroupCancelamento->Caption = "Cancelamento";
  GroupCancelamento->Visible = false;
  PnlProtocolo = Add<TPanel>("PnlProtocolo", GroupCancelamento);
  DBTextProtocoloCancelamento = Campo(*this, PnlProtocolo, &DS_NFe, "DBTextProtocoloCancelamento", "Protocolo",
                                      "NUMERO_PROTOCOLO_CANCELAMENTO");
  DBTextUsuarioCancelamento =
      Campo(*this, GroupCancelamento, &DS_NFe, "DBTextUsuarioCancelamento", "Usuário", "USUARIO_CANCELAMENTO");

  ppChaveAcesso = Add<TPopupMenu>("ppChaveAcesso");
  CopiarChaveAcesso1 = Add<TMenuItem>("CopiarChaveAcesso1", ppChaveAcesso);
  CopiarChaveAcesso1->Caption = "Copiar Chave Acesso";
  CopiarChaveAcesso1->OnClick = [this](TObject* sender) { CopiarChaveAcesso1Click(sender); };
  DBText4->OnClick = [this](TObject* sender) { DBText4Click(sender); };
}

void TF_eDoc::construirPaginaDFe() {
  // This page follows the current row of Q_NotasDestinadas, not that of Q_NFe, so moving through
  // the notes of the NF-e page does not change it.
  DBTextDFeEspecie = Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeEspecie", "Espécie", "ESPECIE");
  DBTextDFeDocumento =
      Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeDocumento", "Documento", "NOTA_ENTRADA");
  DBTextDFeSerie = Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeSerie", "Série", "SERIE");
  DBTextDFeChave = Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeChave", "Chave de Acesso", "CHAVE_ACESSO");
  DBTextDFeRazaoSocial =
      Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeRazaoSocial", "Emitente", "RAZAO_SOCIAL");
  DBTextDFeDataEmissao =
      Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeDataEmissao", "Data Emissão", "DATA_EMISSAO");
  DBTextDFeValor = Campo(*this, TabSheetDFe, &DS_NotasDestinadas, "DBTextDFeValor", "Valor", "VALOR_TOTAL");
}

void TF_eDoc::construirPaginaRomaneio() {
  DBTVRomaneio = Add<TGridView>("DBTVRomaneio", TabSheetRomaneio);
  DBTVRomaneio->SetDataSource(&DS_Romaneio);
  // The grid tells its rows apart by this column, so the load list query has to return it with a
  // distinct value for each row.
  DBTVRomaneio->KeyFieldNames = "ID_NOTA_FISCAL";
  // The tick lives in the SEL column of the dataset rather than in the grid. Reopening Q_Romaneio
  // therefore brings back the values of the statement and loses the user's ticks.
  TGridColumn* sel = Add<TGridColumn>("DBTVRomaneioSEL", DBTVRomaneio);
  sel->FieldName = "SEL";
  sel->Caption = "Sel";
  sel->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioMODELO", "MODELO", "Modelo");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioSERIE", "SERIE", "Série");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioNUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", "Número");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
  // The column's name and its field differ: it shows the description, not the situation code. Code
  // that needs the code has to read it from the dataset. The Modo column works the same way.
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioSITUACAO", "DESCRICAO_SITUACAO", "Situação");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioMODO", "DESCRICAO_FORMA_EMISSAO", "Modo");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioPEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioREENTREGA", "REENTREGA", "Reentrega");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioDESTINO", "DESTINO", "Destino");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioDATA_EMISSAO", "DATA_EMISSAO", "Emissão");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioDATA_SAIDA", "DATA_SAIDA_ENTRADA", "Saída");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioVALOR", "VALOR_TOTAL", "Valor");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioID", "ID_NOTA_FISCAL", "ID");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioCHAVE", "CHAVE_ACESSO", "Chave de Acesso");
  Coluna(*this, DBTVRomaneio, "DBTVRomaneioPESO", "PESO_BRUTO", "Peso Bruto");
  btnDesfazerFaturamento = Botao(*this, TabSheetRomaneio, "btnDesfazerFaturamento", "Desfazer Faturamento");
  btnObservacoesRomaneio = Botao(*this, TabSheetRomaneio, "btnObservacoesRomaneio", "Observações");
  btnDesfazerFaturamento->OnClick = [this](TObject* sender) { btnDesfazerClick(sender); };
  btnObservacoesRomaneio->OnClick = [this](TObject* sender) { btnObservacoesRomaneioClick(sender); };
}

void TF_eDoc::construirPaginaOrdemCompra() {
  DBTVOrdemCompra = Add<TGridView>("DBTVOrdemCompra", TabSheetOrdemCompra);
  DBTVOrdemCompra->SetDataSource(&DS_OrdemCompra);
  DBTVOrdemCompra->KeyFieldNames = "ID_NOTA_FISCAL";
  TGridColumn* sel = Add<TGridColumn>("DBTVOrdemCompraSEL", DBTVOrdemCompra);
  sel->FieldName = "SEL";
  sel->Caption = "Sel";
  sel->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, DBTVOrdemCompra, "DBTVOrdemCompraSERIE", "SERIE", "Série");
  Coluna(*this, DBTVOrdemCompra, "DBTVOrdemCompraNUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", "Número");
  Coluna(*this, DBTVOrdemCompra, "DBTVOrdemCompraTIPO", "TIPO", "Tipo");
  Coluna(*this, DBTVOrdemCompra, "DBTVOrdemCompraSITUACAO", "DESCRICAO_SITUACAO", "Situação");
  Coluna(*this, DBTVOrdemCompra, "DBTVOrdemCompraVALOR", "VALOR_TOTAL", "Valor");
  Coluna(*this, DBTVOrdemCompra, "DBTVOrdemCompraID", "ID_NOTA_FISCAL", "ID");
  btnObservacoesOrdemCompra = Botao(*this, TabSheetOrdemCompra, "btnObservacoesOrdemCompra", "Observações");
  // The handler's name does not follow the button's, so a search by the button's name will not
  // find it. The same goes for btnDesfazerFaturamento, which calls btnDesfazerClick.
  btnObservacoesOrdemCompra->OnClick = [this](TObject* sender) { btnObservacoesCompraGadoClick(sender); };
}

void TF_eDoc::construirBotoes() {
  Panel1 = Add<TPanel>("Panel1");
  LblOperacoes = Rotulo(*this, Panel1, "LblOperacoes", "Operações");
  btnEnvia = Botao(*this, Panel1, "btnEnvia", "Envia");
  btnResolve = Botao(*this, Panel1, "btnResolve", "Resolve");
  btnCancela = Botao(*this, Panel1, "btnCancela", "Cancela");
  LblDanfeDacte = Rotulo(*this, Panel1, "LblDanfeDacte", "DANFE");
  // One label serves several printouts: PageControl1Change writes "DACTE" for trips and "DAMDFE"
  // for load lists and manifests. The texts it can take are listed here next to the initial one.
  LblDanfeDacte->OtherCaptions = {"DANFE", "DACTE", "DAMDFE"};
  btnImprime = Botao(*this, Panel1, "btnImprime", "Imprime");
  btnPreview = Botao(*this, Panel1, "btnPreview", "Preview");
  LblExtras = Rotulo(*this, Panel1, "LblExtras", "Extras");
  btnReenvia = Botao(*this, Panel1, "btnReenvia", "Reenvia Email");
  btnExporta = Botao(*this, Panel1, "btnExporta", "Exporta XML");
  btnInutiliza = Botao(*this, Panel1, "btnInutiliza", "Inutiliza");
  btnDocumentos = Botao(*this, Panel1, "btnDocumentos", "Documentos");
  BtnCertificados = Botao(*this, Panel1, "BtnCertificados", "Certificados");
  BtnCertificados->OnClick = [this](TObject* sender) { BtnCertificadosClick(sender); };
  btnComprovante = Botao(*this, Panel1, "btnComprovante", "Comprovantes");
  btnEncerra = Botao(*this, Panel1, "btnEncerra", "Encerra");
  // Closing applies to manifests, so the button starts hidden. PageControl1Change shows it on the
  // MDF-e page and hides it again on the load list page and on a trip page with rows.
  btnEncerra->Visible = false;
  BtnMonitoramento = Botao(*this, Panel1, "BtnMonitoramento", "Monitoramento");
  btnTermoCompromisso = Botao(*this, Panel1, "btnTermoCompromisso", "Termo Compromisso");
  btnEnvia->OnClick = [this](TObject* sender) { btnEnviaClick(sender); };
  btnResolve->OnClick = [this](TObject* sender) { btnResolveClick(sender); };
  btnCancela->OnClick = [this](TObject* sender) { btnCancelaClick(sender); };
  btnImprime->OnClick = [this](TObject* sender) { btnImprimeClick(sender); };
  btnPreview->OnClick = [this](TObject* sender) { btnPreviewClick(sender); };
  btnReenvia->OnClick = [this](TObject* sender) { btnReenviaClick(sender); };
  btnExporta->OnClick = [this](TObject* sender) { btnExportaClick(sender); };
  btnInutiliza->OnClick = [this](TObject* sender) { btnInutilizaClick(sender); };
  btnDocumentos->OnClick = [this](TObject* sender) { btnDocumentosClick(sender); };
  btnComprovante->OnClick = [this](TObject* sender) { btnComprovanteClick(sender); };
  btnEncerra->OnClick = [this](TObject* sender) { btnEncerraClick(sender); };
  BtnMonitoramento->OnClick = [this](TObject* sender) { BtnMonitoramentoClick(sender); };
  btnTermoCompromisso->OnClick = [this](TObject* sender) { btnTermoCompromissoClick(sender); };
}

void TF_eDoc::construirGerenciador() {
  pnlGerenciador = Add<TPanel>("pnlGerenciador");
  pnlStatusComunicacaoManager = Add<TPanel>("pnlStatusComunicacaoManager", pnlGerenciador);
  pnlStatusComunicacaoManager->Visible = false;
  MemoMensagemFalhaComunicacao = Add<TMemo>("MemoMensagemFalhaComunicacao", pnlStatusComunicacaoManager);
  MemoMensagemFalhaComunicacao->ReadOnly = true;
  GroupBoxProgresso = Add<TGroupBox>("GroupBoxProgresso", pnlGerenciador);
  GroupBoxProgresso->Caption = "Progresso";
  RichProgresso = Add<TRichEdit>("RichProgresso", GroupBoxProgresso);
  RichProgresso->ReadOnly = true;
  GroupBoxEdoc = Add<TGroupBox>("GroupBoxEdoc", pnlGerenciador);
  GroupBoxEdoc->Caption = "Gerenciador e-Doc";
  Rotulo(*this, GroupBoxEdoc, "LblCaptionAmbiente", "Ambiente");
  lblAmbiente = Rotulo(*this, GroupBoxEdoc, "lblAmbiente", "");
  lblAmbiente->OtherCaptions = {"Homologação", "Produção"};
  Rotulo(*this, GroupBoxEdoc, "LblCaptionModo", "Modo");
  comboModo = Add<TComboBox>("comboModo", GroupBoxEdoc);
  comboModo->Style = csDropDownList;
  comboModo->OnChange = [this](TObject* sender) { comboModoChange(sender); };
  // The user's choice is taken when the list closes: the box's click follows its change.
  comboModo->OnClick = [this](TObject* sender) { comboModoCloseUp(sender); };
  // The handler matters only while the box is owner-drawn, a style FormShow selects when FS-DA
  // contingency is not permitted. With csDropDownList the box paints its own items.
  comboModo->OnCanvasDrawItem = [this](TWinControl* control, int index, const TRect& rect, TOwnerDrawState state) {
    comboModoDrawItem(control, index, rect, state);
  };
  Rotulo(*this, GroupBoxEdoc, "LblCaptionSefaz", "Situação SEFAZ");
  lblSefaz = Rotulo(*this, GroupBoxEdoc, "lblSefaz", "");
  Rotulo(*this, GroupBoxEdoc, "LblCaptionScan", "Situação SCAN");
  lblScan = Rotulo(*this, GroupBoxEdoc, "lblScan", "");
  btnAtualizaStatus = Botao(*this, GroupBoxEdoc, "btnAtualizaStatus", "Atualiza");
  btnAtualizaStatus->OnClick = [this](TObject* sender) { btnAtualizaStatusClick(sender); };
  GroupBoxMotivoContingencia = Add<TGroupBox>("GroupBoxMotivoContingencia", GroupBoxEdoc);
  GroupBoxMotivoContingencia->Caption = "Motivo Contingência";
  GroupBoxMotivoContingencia->Visible = false;
  ComboBoxMotivoContingencia = Add<TComboBox>("ComboBoxMotivoContingencia", GroupBoxMotivoContingencia);
  TGroupBox* impressao = Add<TGroupBox>("GroupBoxImpressao", GroupBoxEdoc);
  impressao->Caption = "Impressão";
  CheckUtilizaImpressaoEdoc = Add<TCheckBox>("CheckUtilizaImpressaoEdoc", impressao);
  CheckUtilizaImpressaoEdoc->Caption = "Utilizar Gerenciador eDoc";
  ComboBoxImpressoras = Add<TComboBox>("ComboBoxImpressoras", impressao);
  pnlVerificaCertificado = Add<TPanel>("pnlVerificaCertificado");
  pnlVerificaCertificado->Visible = false;
  pnlAlerta = Add<TPanel>("pnlAlerta");
}

void TF_eDoc::construirSelecao() {
  Panel4 = Add<TPanel>("Panel4");
  b_InverterSelecao = Botao(*this, Panel4, "b_InverterSelecao", "Inverter Seleção");
  b_DesmarcarTodos = Botao(*this, Panel4, "b_DesmarcarTodos", "Desmarcar Todos");
  b_SelecionarTodos = Botao(*this, Panel4, "b_SelecionarTodos", "Selecionar Todos");
  btnExportaRomaneioExcel = Botao(*this, Panel4, "btnExportaRomaneioExcel", "Exportar para Excel");
  btnExportaRomaneioExcel->Visible = false;
  b_InverterSelecao->OnClick = [this](TObject* sender) { b_InverterSelecaoClick(sender); };
  b_DesmarcarTodos->OnClick = [this](TObject* sender) { b_DesmarcarTodosClick(sender); };
  b_SelecionarTodos->OnClick = [this](TObject* sender) { b_SelecionarTodosClick(sender); };
  btnExportaRomaneioExcel->OnClick = [this](TObject* sender) { btnExportaRomaneioExcelClick(sender); };
}

void TF_eDoc::construirImpressao() {
  Pnl_Impressao = Add<TPanel>("Pnl_Impressao");
  Pnl_Impressao->Visible = false;
  btnImprimeNota = Botao(*this, Pnl_Impressao, "btnImprimeNota", "Imprime");
  BtnCancelaIntegral = Botao(*this, Pnl_Impressao, "BtnCancelaIntegral", "Integral");
  BtnCancelaFormulario = Botao(*this, Pnl_Impressao, "BtnCancelaFormulario", "Formulário");
  btnComprovantePy = Botao(*this, Pnl_Impressao, "btnComprovantePy", "Comprovante");
  btnDocumentosPy = Botao(*this, Pnl_Impressao, "btnDocumentosPy", "Documentos");
  btnImprimeNota->OnClick = [this](TObject* sender) { btnImprimeNotaClick(sender); };
  BtnCancelaIntegral->OnClick = [this](TObject* sender) { BtnCancelaIntegralClick(sender); };
  BtnCancelaFormulario->OnClick = [this](TObject* sender) { BtnCancelaFormularioClick(sender); };
  // The receipt and documents buttons of this panel share their handlers with btnComprovante and
  // btnDocumentos of the service panel, so a change to either handler affects both panels.
  btnComprovantePy->OnClick = [this](TObject* sender) { btnComprovanteClick(sender); };
  btnDocumentosPy->OnClick = [this](TObject* sender) { btnDocumentosClick(sender); };
}

void TF_eDoc::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // Keeps the statement as it stands at this moment. Text given to the query later is not
  // reflected in the copy, so the statement must be in place before FormCreate runs.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL.Text();
  FSemControle = false;
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  // The received documents page is off by default. Whoever opens the manager for it must turn the
  // tab on after this point, or the setting is lost.
  TabSheetDFe->TabVisible = false;
}

void TF_eDoc::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  pnlAlerta->Visible = false;
  pnlAlerta->Enabled = false;
  // True only for an inbound note already imported: a row exists, IMPORTADA is 1 and the manager
  // was opened with the inbound note identifier. The empty test comes first so that no field is
  // read without a row. With IMPORTADA at 0, the rest of FormShow runs as usual.
  const bool recebido = !Q_NotasDestinadas.IsEmpty() &&
                        Q_NotasDestinadas.FieldByName("IMPORTADA").AsInteger() == 1 &&
                        vIdentificador == kIdentificadorNotaEntrada;
  carregarPreferenciaImpressao();
  verificarModoInicial();
  if (recebido) {
    GroupBoxEdoc->Visible = false;
    // Leaving here means that no button visibility is worked out, the EPEC control is not enabled
    // and the contingency indicators are not handled for such a note. Anything that must also
    // apply to it belongs above this block.
    return;
  }
  // Each library fills the certificates hook as it loads; without it there is no button.
  BtnCertificados->Visible = AbreCertificado() && TabSheetNFe->TabVisible && !Q_NFe.IsEmpty() &&
                             Q_NFe.FieldByName("ORIGEM").AsString() == "A" &&
                             Q_NFe.FieldByName("SITUACAO").AsString() == "A";
  // Tests which tabs are visible, not which one is active. It is only the starting state: on a
  // later page change PageControl1Change may override it, for instance by hiding the button on the
  // MDF-e page.
  btnDocumentos->Visible = TabSheetNFe->TabVisible || TabSheetRomaneio->TabVisible || TabSheetViagem->TabVisible ||
                           TabSheetCTe->TabVisible || TabSheetNFSe->TabVisible;
  btnTermoCompromisso->Visible = TabSheetRomaneio->TabVisible;
  carregarPreferenciaImpressao();
  btnImprimeNota->Enabled = true;
  BtnMonitoramento->Visible = utilizaSistemaMonitoramento;
  const int empresa = empresaAtiva();
  // Without an active company (0) the mode counts as permitted and the settings are not consulted.
  // For company 3, say, the answer of permiteContingenciaFSDA decides.
  vPermiteContigenciaFSDA = empresa == 0 || edoc.permiteContingenciaFSDA(empresa);
  // When FS-DA is not permitted its entry stays in the list, and the owner-drawn style lets
  // comboModoDrawItem paint it grey. The style changes only the look; it does not stop the entry
  // from being chosen.
  comboModo->Style = vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed;
  // A missing EPEC interval is told and leaves the timer stopped; the manager still opens.
  try {
    // Only EAbort is absorbed, after which the contingency indicators below are still handled. Any
    // other exception leaves FormShow at this point and skips them.
    HabilitarControleContingenciaEPEC(true);
  } catch (const EAbort&) {
  }
  TrataIndicadoresContingencia(formaEmissaoNFe());
}

void TF_eDoc::comboModoDrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State) {
  // The cast to a reference throws std::bad_cast for any other kind of control, so the handler can
  // be attached only to combo boxes.
  auto& box = dynamic_cast<TComboBox&>(*Control);
  TCanvas& canvas = box.Canvas;
  // The FS-DA entry stays grey, on white when it is the one chosen; the others in the box's
  // selection and plain colours.
  if (Index == kModoFSDA) {
    canvas.Font.Color = clGray;
    if (State.Selected) canvas.Brush.Color = clWhite;
  } else {
    canvas.Font.Color = State.Selected ? clWhite : clBlack;
  }
  // The background is painted first, with the brush chosen above, because filling afterwards would
  // erase the text.
  canvas.FillRect(Rect);
  canvas.TextOut(Rect.Left, Rect.Top, box.Items[Index]);
}

// The buttons are shared and keep their state between pages, so each layout block below sets all
// eight it governs, some shown and the others hidden. A button added to one block has to be added
// to the others too, or it keeps the state of the page visited before.
void TF_eDoc::PageControl1Change(TObject* /*Sender*/) {
  TTabSheet* pagina = PageControl1->ActivePage();
  // Trips use the CT-e flow. It runs before the block below because it may reopen the trip list,
  // whose rows that block tests. An unattached flow is simply skipped here, without the message
  // the buttons give.
  if (pagina == TabSheetViagem && fluxosCTe.paginaAtivada) fluxosCTe.paginaAtivada();
  if (pagina == TabSheetViagem && Q_Viagem.Active() && !Q_Viagem.IsEmpty()) {
    for (TControl* oculto : std::initializer_list<TControl*>{btnComprovante, btnTermoCompromisso, btnEncerra,
                                                              BtnCertificados})
      oculto->Visible = false;
    for (TControl* visivel : std::initializer_list<TControl*>{btnDocumentos, btnPreview, btnExporta, btnInutiliza})
      visivel->Visible = true;
    LblDanfeDacte->Caption = "DACTE";
    // The label sits one pixel left of its button: 273 and 274 here, 350 and 351 on the MDF-e
    // page. Both move together by 77, so they must be changed as a pair.
    LblDanfeDacte->Left = 273;
    btnImprime->Left = 274;
    // FindField gives null when the statement has no such column; the issuer settings then stay as
    // they were instead of raising an error.
    if (data::Field* cnpj = Q_Viagem.FindField("CNPJ")) ConfigurarParametrosEDoc(cnpj->Value());
  }
  if (pagina == TabSheetRomaneio) {
    for (TControl* visivel : std::initializer_list<TControl*>{btnComprovante, btnDocumentos, btnTermoCompromisso,
                                                               btnPreview, btnExporta, btnInutiliza})
      visivel->Visible = true;
    btnEncerra->Visible = false;
    BtnCertificados->Visible = false;
    LblDanfeDacte->Caption = "DAMDFE";
    LblDanfeDacte->Left = 273;
    btnImprime->Left = 274;
    // No issuer is taken from a row here, so Null is passed in place of a CNPJ. The NF-e modes are
    // loaded afterwards, once the settings call has been made.
    ConfigurarParametrosEDoc(Variant::Null());
    carregarModosNFe();
  }
  if (pagina == TabSheetMDFe) {
    // The statement may still be empty, and a query without text cannot be opened. Closing and
    // reopening runs it again, so the page shows the manifests as they are now and any position in
    // the list is lost.
    if (!Q_MDFe.SQL.Text().empty()) {
      Q_MDFe.Close();
      Q_MDFe.Open();
    }
    for (TControl* oculto : std::initializer_list<TControl*>{btnComprovante, btnDocumentos, btnTermoCompromisso,
                                                              btnPreview, btnInutiliza, BtnCertificados})
      oculto->Visible = false;
    btnEncerra->Visible = true;
    btnExporta->Visible = true;
    LblDanfeDacte->Caption = "DAMDFE";
    LblDanfeDacte->Left = 350;
    btnImprime->Left = 351;
    // The list may be closed if the reopening above was skipped, hence the Active test before the
    // row test. The issuer's settings are configured first and the contingency reasons read from
    // Q_Parametros after that. With no manifest in the list, neither step runs and the MDF-e flow
    // is not called, though the buttons have already been arranged.
    if (Q_MDFe.Active() && !Q_MDFe.IsEmpty()) {
      if (data::Field* cnpj = Q_MDFe.FindField("EMITENTE_CNPJ")) ConfigurarParametrosEDoc(cnpj->Value());
      if (!Q_Parametros.IsEmpty())
        carregarMotivosContingencia(Q_Parametros.FieldByName("edoc_motivos_contingencia").AsString());
      // The manifests' own mode and status (their subsystem's).
      if (fluxosMDFe.paginaAtivada) fluxosMDFe.paginaAtivada();
    }
  }
}

}  // namespace korva::edoc
