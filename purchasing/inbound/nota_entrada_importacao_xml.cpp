// The inbound-invoice browser's page "Importação XML": the received electronic documents (MD-e)
// not yet entered, their selection (kept only in the screen), their colours and legend, the
// documents whose import is to be ignored, and the result log the page's actions write to.
#include "frame/files/grid_export.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/selecao_marcada.h"
#include "purchasing/inbound/nota_entrada_importacao_queries.h"

namespace korva::purchasing {

namespace {

TGridColumn* ColunaXml(TF_Nota_Entrada_Novo& form, TGridView* grid, const std::string& field,
                       const std::string& caption, int banda, bool visivel = true) {
  TGridColumn* column = form.Add<TGridColumn>(grid->Name() + field, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Visible = visivel;
  column->BandIndex = banda;
  return column;
}

TSpeedButton* Botao(TF_Nota_Entrada_Novo& form, TWinControl* parent, const std::string& name,
                    const std::string& caption) {
  TSpeedButton* botao = form.Add<TSpeedButton>(name, parent);
  botao->Caption = caption;
  return botao;
}

TLabel* Legenda(TF_Nota_Entrada_Novo& form, TWinControl* parent, const std::string& name, const std::string& caption,
                TColor cor) {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  label->Font.Color = cor;
  return label;
}

std::string Valor(const TGridView* grid, int record, const char* field) {
  return VarToStr(grid->RecordValue(record, field));
}

}  // namespace

void TF_Nota_Entrada_Novo::construirImportacaoXML() {
  Q_ImportaXML.SQL.SetText(kSqlImportaXML);
  Q_ImportaXML.SetUpdateObject(&UpImportaXML);
  Q_ImportaXML.SetCachedUpdates(true);
  UpImportaXML.Name = "UpImportaXML";
  DS_ImportaXML.SetDataSet(&Q_ImportaXML);
  Q_ParametrosEDoc.Name = "Q_ParametrosEDoc";
  Q_ParametrosEDoc.SQL.SetText(kSqlParametrosEDocLista);
  Q_ResultadoCiencia.Name = "Q_ResultadoCiencia";
  Q_ResultadoCiencia.SQL.SetText(kSqlResultadoCiencia);

  cbExibiDocumentosImportacaoXmllgnorada = Add<TCheckBox>("cbExibiDocumentosImportacaoXmllgnorada", tsImportacaoXML);
  cbExibiDocumentosImportacaoXmllgnorada->Caption = "Exibir documentos com importação de XML ignorada";
  cbExibiDocumentosImportacaoXmllgnorada->OnClick = [this](TObject* sender) {
    cbExibiDocumentosImportacaoXmllgnoradaClick(sender);
  };
  btnIgnorarImportacao = Botao(*this, tsImportacaoXML, "btnIgnorarImportacao", "Ignorar Importação");
  btnIgnorarImportacao->OnClick = [this](TObject* sender) { btnIgnorarImportacaoClick(sender); };
  btnDesfazerIgnorarImportacao =
      Botao(*this, tsImportacaoXML, "btnDesfazerIgnorarImportacao", "Desfazer Ignorar Importação");
  btnDesfazerIgnorarImportacao->OnClick = [this](TObject* sender) { btnDesfazerIgnorarImportacaoClick(sender); };

  view_ImportacaoXml = Add<TGridView>("view_ImportacaoXml", tsImportacaoXML);
  view_ImportacaoXml->SetDataSource(&DS_ImportaXML);
  view_ImportacaoXml->KeyFieldNames = "ID_MDECONSULTARETORNO";
  view_ImportacaoXml->AddBand("");
  view_ImportacaoXml->AddBand("Emitente");
  view_ImportacaoXml->AddBand("");
  view_ImportacaoXmlCheck = ColunaXml(*this, view_ImportacaoXml, "CHECK", "", 0);
  view_ImportacaoXmlCheck->Editing = true;
  view_ImportacaoXmlCheck->Properties.Kind = TGridColumnKind::CheckBox;
  view_ImportacaoXmlCheck->Properties.ImmediatePost = true;
  view_ImportacaoXmlCheck->Properties.OnEditValueChanged = [this](TObject* sender) {
    view_ImportacaoXmlCheckPropertiesEditValueChanged(sender);
  };
  ColunaXml(*this, view_ImportacaoXml, "SITUACAO", "Situação", 0);
  ColunaXml(*this, view_ImportacaoXml, "SERIE", "Série", 0);
  ColunaXml(*this, view_ImportacaoXml, "NNF", "Documento", 0);
  ColunaXml(*this, view_ImportacaoXml, "VALORTOTAL", "Valor Total", 0);
  ColunaXml(*this, view_ImportacaoXml, "CNPJ", "CNPJ / CPF", 1);
  ColunaXml(*this, view_ImportacaoXml, "NOMEEMITENTE", "Nome Emitente", 1);
  ColunaXml(*this, view_ImportacaoXml, "XML", "XML", 2);
  ColunaXml(*this, view_ImportacaoXml, "DTEMISSAO", "Emissão", 2);
  ColunaXml(*this, view_ImportacaoXml, "ESPECIE", "Esp.", 2);
  view_ImportacaoXmlMdeDescricao = ColunaXml(*this, view_ImportacaoXml, "MDEDESCRICAO", "MDe", 2);
  view_ImportacaoXmlMdeDescricao->Hint = "Clique aqui para visualizar os Detalhes da Manifestação";
  view_ImportacaoXmlMdeDescricao->Properties.ButtonShown = [this](int record) {
    return view_ImportacaoXmlMdeDescricaoGetProperties(record);
  };
  view_ImportacaoXmlMdeDescricao->Properties.OnButtonClick = [this](TObject* sender, int botao) {
    cxEditRepository1ButtonItem1PropertiesButtonClick(sender, botao);
  };
  ColunaXml(*this, view_ImportacaoXml, "CHAVE", "Chave", 2);
  ColunaXml(*this, view_ImportacaoXml, "MULTICTE", "Multi Cte", 2);
  for (const char* oculta :
       {"MDE", "CADASTRADO", "EVENTO", "ARQUIVO_XML_INVALIDO", "CIENCIAOPERACAO_CONFIRMADA", "ID_MDECONSULTARETORNO"})
    ColunaXml(*this, view_ImportacaoXml, oculta, oculta, 2, false);
  view_ImportacaoXml->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    view_ImportacaoXmlCustomDrawCell(sender, cell, style);
  };

  b_importa_nota = Botao(*this, tsImportacaoXML, "b_importa_nota", "&Gerar Nota Entrada");
  b_importa_nota->OnClick = [this](TObject* sender) { b_importa_notaClick(sender); };
  b_SelecionarTodos = Botao(*this, tsImportacaoXML, "b_SelecionarTodos", "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject* sender) { b_SelecionarTodosClick(sender); };
  b_DesmarcarTodos = Botao(*this, tsImportacaoXML, "b_DesmarcarTodos", "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject* sender) { b_DesmarcarTodosClick(sender); };
  b_InverterSelecao = Botao(*this, tsImportacaoXML, "b_InverterSelecao", "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject* sender) { b_InverterSelecaoClick(sender); };
  b_mde = Botao(*this, tsImportacaoXML, "b_mde", "Manifestação");
  b_mde->OnClick = [this](TObject* sender) { b_mdeClick(sender); };
  cxButton1 = Botao(*this, tsImportacaoXML, "cxButton1", "Fazer carga do XML manualmente");
  cxButton1->Enabled = false;
  cxButton1->OnClick = [this](TObject* sender) { cxButton1Click(sender); };
  b_download = Botao(*this, tsImportacaoXML, "b_download", "Forçar download do XML no servidor");
  b_download->Enabled = false;
  btnExportaExcel = Botao(*this, tsImportacaoXML, "btnExportaExcel", "Exportar Excel");
  btnExportaExcel->OnClick = [this](TObject* sender) { btnExportaExcelClick(sender); };
  cxButton2 = Botao(*this, tsImportacaoXML, "cxButton2", "Exportar XML em pasta local");
  cxButton2->OnClick = [this](TObject* sender) { cxButton2Click(sender); };

  lblLegenda = Add<TLabel>("lblLegenda", tsImportacaoXML);
  lblLegenda->Caption = "Legenda:";
  lbLegendaPendente = Legenda(*this, tsImportacaoXML, "lbLegendaPendente", "Pendente", clRed);
  lbLegendaManifestado = Legenda(*this, tsImportacaoXML, "lbLegendaManifestado", "Manifestado", clFuchsia);
  lbLegendaManifestadoConfirmado =
      Legenda(*this, tsImportacaoXML, "lbLegendaManifestadoConfirmado", "Manifestado e Confirmado", clGreen);
  lbLegendaDesconhecimento = Legenda(*this, tsImportacaoXML, "lbLegendaDesconhecimento",
                                     "Manifestado - Desconhecimento ou Operação não realizada", clBlack);
  lbLegendaXmlBaixado = Legenda(*this, tsImportacaoXML, "lbLegendaXmlBaixado", "XML Baixado", clBlue);

  redtResultado = Add<TRichEdit>("redtResultado", tsImportacaoXML);
  redtResultado->ReadOnly = true;
  ProgressBar1 = Add<TProgressBar>("ProgressBar1", tsImportacaoXML);
  ProgressBar1->Visible = false;
  XMLDocument1 = Add<TXMLDocument>("XMLDocument1");
}

void TF_Nota_Entrada_Novo::ExibeResultado(const std::string& texto, TColor cor, TFontStyles estilo) {
  redtResultado->AddLine(texto, cor, estilo);
}

double TF_Nota_Entrada_Novo::EmpresaSelecionada() const {
  return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
}

int TF_Nota_Entrada_Novo::QuantidadeSelecionadaAutorizada() const {
  int quantidade = 0;
  for (int record : view_ImportacaoXml->DisplayOrder())
    if (Valor(view_ImportacaoXml, record, "CHECK") == "1" &&
        UpperCase(Valor(view_ImportacaoXml, record, "SITUACAO")) == "AUTORIZADA")
      ++quantidade;
  return quantidade;
}

int TF_Nota_Entrada_Novo::QuantidadeSelecionada() const {
  int quantidade = 0;
  for (int record : view_ImportacaoXml->DisplayOrder())
    if (Valor(view_ImportacaoXml, record, "CHECK") == "1") ++quantidade;
  return quantidade;
}

void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const std::string& especie) {
  for (int record : view_ImportacaoXml->DisplayOrder()) {
    if (Valor(view_ImportacaoXml, record, "CHECK") != "1" || Valor(view_ImportacaoXml, record, "ESPECIE") == especie)
      continue;
    ExibeResultado("Não é permitido selecionar NF-e e CTe simultaneamente!", clRed);
    if (Q_ImportaXML.State() == data::dsBrowse) Q_ImportaXML.Edit();
    Q_ImportaXML.FieldByName("CHECK").SetAsInteger(0);
    Q_ImportaXML.Post();
    Abort();
  }
}

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject* /*Sender*/) {
  ValidaEspecieSelecionada(Q_ImportaXML.FieldByName("ESPECIE").AsString());
}

void TF_Nota_Entrada_Novo::MarcarSelecao(int valor) { MarcaTodos(Q_ImportaXML, "CHECK", valor); }

void TF_Nota_Entrada_Novo::InverterSelecao() { InverteMarcas(Q_ImportaXML, "CHECK"); }

void TF_Nota_Entrada_Novo::b_SelecionarTodosClick(TObject* /*Sender*/) { MarcarSelecao(1); }
void TF_Nota_Entrada_Novo::b_DesmarcarTodosClick(TObject* /*Sender*/) { MarcarSelecao(0); }
void TF_Nota_Entrada_Novo::b_InverterSelecaoClick(TObject* /*Sender*/) { InverterSelecao(); }

void TF_Nota_Entrada_Novo::MarcaIgnorarImportacao(const std::string& pergunta, int valor) {
  if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty()) return;
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  ExecutaSQL("UPDATE korva_fis.mde_consultaretorno SET ignorar_importacao = :VALOR "
             "WHERE id_mdeconsultaretorno = :ID",
             {{"VALOR", Variant(valor)}, {"ID", Q_ImportaXML.FieldByName("ID_MDECONSULTARETORNO").AsVariant()}});
  btnLocalizaClick(btnLocaliza);
}

void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TObject* /*Sender*/) {
  MarcaIgnorarImportacao("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?", 1);
}

void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(TObject* /*Sender*/) {
  MarcaIgnorarImportacao("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?", 0);
}

void TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* /*Sender*/) {
  const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada->Checked();
  btnIgnorarImportacao->Visible = !ignorados;
  btnDesfazerIgnorarImportacao->Visible = ignorados;
  btnLocalizaClick(btnLocaliza);
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick(TObject* /*Sender*/) {
  if (Q_ImportaXML.Active() && !Q_ImportaXML.IsEmpty()) ExportaGridExcel(view_ImportacaoXml);
}

bool TF_Nota_Entrada_Novo::view_ImportacaoXmlMdeDescricaoGetProperties(int RecordIndex) const {
  const std::string mde = Valor(view_ImportacaoXml, RecordIndex, "MDE");
  return mde == "Sim" || mde == "Sim/Confirmado";
}

void TF_Nota_Entrada_Novo::view_ImportacaoXmlCustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                            TCellStyle& Style) {
  const int r = Cell.RecordIndex;
  const std::string situacao = UpperCase(Valor(Sender, r, "SITUACAO"));
  const std::string mde = Valor(Sender, r, "MDE");
  const bool semXml = Valor(Sender, r, "XML") == "Não";
  const bool naoCadastrado = Valor(Sender, r, "CADASTRADO") == "Não";
  const std::string evento = Valor(Sender, r, "EVENTO");
  const std::string confirmacao = Valor(Sender, r, "CIENCIAOPERACAO_CONFIRMADA");
  const bool manifestado = mde == "Sim" || mde == "Sim/Confirmado";
  Style.Font.Style = {};
  if (situacao != "AUTORIZADA") {
    Style.Font.Color = clBlack;
    Style.Font.Style = {fsStrikeOut};
  } else if (mde == "Não" && semXml && naoCadastrado && confirmacao == "N") {
    Style.Font.Color = lbLegendaPendente->Font.Color;
  } else if (mde == "Sim" && semXml && naoCadastrado && (evento == "2" || evento == "CC") && confirmacao == "S") {
    Style.Font.Color = lbLegendaManifestado->Font.Color;
  } else if (mde == "Sim/Confirmado" && semXml && naoCadastrado && (evento == "1" || evento == "CO") &&
             confirmacao == "S") {
    Style.Font.Color = lbLegendaManifestadoConfirmado->Font.Color;
  } else if (mde == "Sim" && semXml && naoCadastrado &&
             (evento == "3" || evento == "4" || evento == "DO" || evento == "OR") && confirmacao == "S") {
    Style.Font.Color = lbLegendaDesconhecimento->Font.Color;
  } else if (manifestado && !semXml && naoCadastrado && confirmacao == "S") {
    Style.Font.Color = lbLegendaXmlBaixado->Font.Color;
  } else if (manifestado && confirmacao == "N") {
    Style.Font.Color = lbLegendaPendente->Font.Color;
  } else {
    Style.Font.Color = clBlack;
  }
  if (Cell.Selected || Cell.Focused) {
    Style.Color = clNavy;
    Style.Font.Color = clWhite;
  }
}

}  // namespace korva::purchasing
