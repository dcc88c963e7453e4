// The invoicing screen's load-list tab (" Romaneio "): the shipped orders on no load list on the
// left, the load list being edited on the right (a new one, "Novo", or one chosen among those
// still pending or apt to invoice), built in memory: orders are added and removed, their loading
// order moved, and the header typed on the pages "Romaneio" and "Transporte". Orders added to or
// removed from an existing load list are linked or unlinked at once; a new load list reaches the
// database only when it is saved (faturamento_montagem_gravacao.cpp).
#include <algorithm>

#include "frame/korva_lookups.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_queries.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_controles.h"
#include "invoicing/faturamento/faturamento_montagem_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr const char* kNovo = "Novo";
constexpr const char* kRotuloRomaneio = "&Romaneio";

TGridColumn* Coluna(TF_Faturamento& form, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption, const std::string& formato = "") {
  return ColunaGrade(form, grid, name, field, caption, formato);
}

TGridColumn* Selecao(TF_Faturamento& form, TGridView* grid, const std::string& name) {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = "SELECIONA";
  column->Caption = "";
  column->Properties.Kind = TGridColumnKind::CheckBox;
  return column;
}

TButton* Botao(TF_Faturamento& form, TWinControl* parent, const std::string& name, const std::string& caption,
               const std::string& hint = "") {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  button->Hint = hint;
  return button;
}

// The fields an order row carries in the load list in memory (those of the order lists).
void DefineCamposPedido(data::MemoryDataSet& tabela) {
  for (const char* campo : {"SELECIONA", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "PESO_TOTAL_PEDIDO",
                            "VALOR_TOTAL", "CODIGO_CLIENTE", "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_REGIAO_VENDA",
                            "ORDEM_CARREGAMENTO", "QTDE_MARCHANT"})
    tabela.AddField(campo, data::ftFloat);
  for (const char* campo : {"DATA_EMISSAO", "DATA_ENTREGA"}) tabela.AddField(campo, data::ftDateTime);
  tabela.AddField("NOME_CLIENTE", data::ftString, 60);
  tabela.AddField("LOCAL_ENTREGA", data::ftString, 300);
  tabela.AddField("CIDADE", data::ftString, 100);
  tabela.AddField("BAIRRO", data::ftString, 100);
  tabela.AddField("COMPOSICAO", data::ftString, 1);
}

// The load list's header as the tab edits it.
void DefineCamposCabecalho(data::MemoryDataSet& tabela) {
  for (const char* campo : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_OBJETO_CUSTO",
                            "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "ID_CTE_PEDIDO", "CODIGO_VEICULO",
                            "CAPACIDADE_CARGA", "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
    tabela.AddField(campo, data::ftFloat);
  for (const char* campo : {"DATA", "DATA_SAIDA"}) tabela.AddField(campo, data::ftDateTime);
  tabela.AddField("USUARIO_VISTO", data::ftString, 30);
  tabela.AddField("FRETE", data::ftString, 1);
  tabela.AddField("NUMERO_LACRE", data::ftString, 60);
  tabela.AddField("HORARIO_LACRE", data::ftString, 5);
  tabela.AddField("OBSERVACOES", data::ftString, 4000);
  tabela.AddField("UF_PLACA", data::ftString, 2);
  tabela.AddField("PLACA_VEICULO", data::ftString, 8);
  for (const char* campo : {"RAZAO_SOCIAL", "VEICULO_DESCRICAO", "MOTORISTA_NOME", "ENTREGADOR_NOME", "ENTREGADOR_NOME2"})
    tabela.AddField(campo, data::ftString, 100);
}

bool Marcado(const Variant& valor) { return NumeroOuZero(valor) == 1; }

bool Marchant(data::DataSet& pedido) {
  return pedido.FieldByName("COMPOSICAO").AsString() == "R" && pedido.FieldByName("QTDE_MARCHANT").AsFloat() > 0;
}

// The keys and marks of the rows a grid shows, in its order.
std::vector<std::pair<Variant, bool>> LinhasGrade(TGridView* grade) {
  std::vector<std::pair<Variant, bool>> linhas;
  for (int record : grade->DisplayOrder())
    linhas.emplace_back(grade->RecordValue(record, "SEQUENCIAL_PEDIDO"), Marcado(grade->RecordValue(record, "SELECIONA")));
  return linhas;
}

// Sets SELECIONA of the rows the grid shows: to `valor`, or inverted when `valor` is negative.
void MarcaPedidos(TGridView* grade, data::DataSet& tabela, int valor) {
  if (!tabela.Active() || tabela.IsEmpty()) return;
  const data::Bookmark atual = tabela.GetBookmark();
  tabela.DisableControls();
  for (const auto& [pedido, marcado] : LinhasGrade(grade)) {
    const int novo = valor >= 0 ? valor : (marcado ? 0 : 1);
    if ((marcado ? 1 : 0) == novo || !tabela.Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    tabela.Edit();
    tabela.FieldByName("SELECIONA").SetAsInteger(novo);
    tabela.Post();
  }
  if (tabela.BookmarkValid(atual)) tabela.GotoBookmark(atual);
  tabela.EnableControls();
}

}  // namespace

// --- construction ---

void TF_Faturamento::construirMontagemConsultas() {
  Q_PedidosExpedidos.Name = "Q_PedidosExpedidos";
  Q_PedidosExpedidos.SQL.SetText(kSqlPedidosExpedidos);
  // The selection is kept in memory only.
  Q_PedidosExpedidos.SetCachedUpdates(true);
  Q_PedidosExpedidos.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
  Q_PedidosExpedidos.AfterPost = [this](data::DataSet&) { Q_PedidosExpedidos.CommitUpdates(); };
  DS_PedidosExpedidos.SetDataSet(&Q_PedidosExpedidos);

  Q_RomaneioTMP.Name = "Q_RomaneioTMP";
  DefineCamposCabecalho(Q_RomaneioTMP);
  Q_RomaneioTMP.OnNewRecord = [this](data::DataSet& dataSet) { Q_RomaneioTMPNewRecord(dataSet); };
  Q_RomaneioTMP.AfterEdit = [this](data::DataSet& dataSet) { Q_RomaneioTMPAfterEdit(dataSet); };
  DS_RomaneioTMP.SetDataSet(&Q_RomaneioTMP);

  // Kept in loading order, so that renumbering keeps the order the user gave the deliveries.
  Q_Pedido_RomaneioTMP.Name = "Q_Pedido_RomaneioTMP";
  DefineCamposPedido(Q_Pedido_RomaneioTMP);
  Q_Pedido_RomaneioTMP.SetIndexFieldNames("ORDEM_CARREGAMENTO");
  DS_Pedido_RomaneioTMP.SetDataSet(&Q_Pedido_RomaneioTMP);

  Q_RomaneiosNaoFaturados.Name = "Q_RomaneiosNaoFaturados";
  Q_RomaneiosNaoFaturados.SQL.SetText(kSqlRomaneiosNaoFaturados);
  Q_RomaneiosNaoFaturados.BeforeOpen = [this](data::DataSet& dataSet) { Q_RomaneiosNaoFaturadosBeforeOpen(dataSet); };
  DS_RomaneiosNaoFaturados.SetDataSet(&Q_RomaneiosNaoFaturados);

  Q_BuscaRomaneio.Name = "Q_BuscaRomaneio";
  Q_BuscaRomaneio.SQL.SetText(kSqlBuscaRomaneio);
  Q_BuscaRomaneio.BeforeOpen = [this](data::DataSet& dataSet) { Q_BuscaRomaneioBeforeOpen(dataSet); };
  Q_BuscaPedidosRomaneio.Name = "Q_BuscaPedidosRomaneio";
  Q_BuscaPedidosRomaneio.SQL.SetText(kSqlBuscaPedidosRomaneio);
  Q_BuscaPedidosRomaneio.BeforeOpen = [this](data::DataSet& dataSet) { Q_BuscaPedidosRomaneioBeforeOpen(dataSet); };

  Q_ModalidadeFrete.Name = "Q_ModalidadeFrete";
  Q_ModalidadeFrete.SQL.SetText(kSqlModalidadeFrete);
  DS_ModalidadeFrete.SetDataSet(&Q_ModalidadeFrete);
  Q_Estado.Name = "Q_Estado";
  Q_Estado.SQL.SetText(kSqlEstado);
  DS_Estado.SetDataSet(&Q_Estado);
  Q_VerificaPermissao.Name = "Q_VerificaPermissao";
  Q_VerificaPermissao.SQL.SetText(kSqlVerificaPermissao);
}

void TF_Faturamento::construirMontagem() {
  construirMontagemConsultas();

  pnlPedidosExpedidos = Add<TPanel>("pnlPedidosExpedidos", tbsRomaneio);
  Add<TLabel>("lblPedidosExpedidos", pnlPedidosExpedidos)->Caption = "Pedidos Expedidos";
  viewPedidosExpedidos = Add<TGridView>("viewPedidosExpedidos", pnlPedidosExpedidos);
  viewPedidosExpedidos->SetDataSource(&DS_PedidosExpedidos);
  viewPedidosExpedidos->KeyFieldNames = "SEQUENCIAL_PEDIDO";
  Selecao(*this, viewPedidosExpedidos, "viewPedidosExpedidosSELECIONA");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosSEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosDATA_EMISSAO", "DATA_EMISSAO", "Emissão");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosDATA_ENTREGA", "DATA_ENTREGA", "Entrega");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosCODIGO_CLIENTE", "CODIGO_CLIENTE", "Cliente");
  viewPedidosExpedidosNOME_CLIENTE =
      Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosNOME_CLIENTE", "NOME_CLIENTE", "Nome Fantasia");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosLOCAL_ENTREGA", "LOCAL_ENTREGA", "Local Entrega");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosCIDADE", "CIDADE", "Cidade");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosBAIRRO", "BAIRRO", "Bairro");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosPESO_TOTAL_PEDIDO", "PESO_TOTAL_PEDIDO", "Peso",
         "###,###,##0.000");
  Coluna(*this, viewPedidosExpedidos, "viewPedidosExpedidosVALOR_TOTAL", "VALOR_TOTAL", "Valor", "###,###,##0.00");
  SpeedButton4 = Botao(*this, pnlPedidosExpedidos, "SpeedButton4", "Selecionar Todos");
  SpeedButton4->OnClick = [this](TObject* sender) { SpeedButton4Click(sender); };
  SpeedButton5 = Botao(*this, pnlPedidosExpedidos, "SpeedButton5", "Desmarcar Todos");
  SpeedButton5->OnClick = [this](TObject* sender) { SpeedButton5Click(sender); };
  SpeedButton6 = Botao(*this, pnlPedidosExpedidos, "SpeedButton6", "Inverter Seleção");
  SpeedButton6->OnClick = [this](TObject* sender) { SpeedButton6Click(sender); };

  btnAdicionar = Botao(*this, tbsRomaneio, "btnAdicionar", ">", "Adicionar os pedidos selecionados ao romaneio");
  btnAdicionar->OnClick = [this](TObject* sender) { btnAdicionarClick(sender); };
  btnRemover = Botao(*this, tbsRomaneio, "btnRemover", "<", "Remover os pedidos selecionados do romaneio");
  btnRemover->OnClick = [this](TObject* sender) { btnRemoverClick(sender); };

  pnlRomaneio = Add<TPanel>("pnlRomaneio", tbsRomaneio);
  lblNumeroRomaneio = Add<TLabel>("lblNumeroRomaneio", pnlRomaneio);
  lblNumeroRomaneio->Caption = kRotuloRomaneio;
  edtRomaneio = Add<TEdit>("edtRomaneio", pnlRomaneio);
  edtRomaneio->ReadOnly = true;
  edtRomaneio->SetText(kNovo);
  edtRomaneio->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    edtPedidoExpedicaoKeyDown(sender, key, shift);
  };
  ComboRomaneio = Add<TDBLookupComboBox>("ComboRomaneio", pnlRomaneio);
  ComboRomaneio->ListSource = &DS_RomaneiosNaoFaturados;
  ComboRomaneio->KeyField = "SEQUENCIAL_ROMANEIO";
  ComboRomaneio->ListField = "SEQUENCIAL_ROMANEIO;DATA_ROMANEIO;PEDIDOS;OBSERVACOES";
  ComboRomaneio->OnClick = [this](TObject* sender) { ComboRomaneioPropertiesCloseUp(sender); };

  viewRomaneio = Add<TGridView>("viewRomaneio", pnlRomaneio);
  viewRomaneio->SetDataSource(&DS_Pedido_RomaneioTMP);
  viewRomaneio->KeyFieldNames = "SEQUENCIAL_PEDIDO";
  viewRomaneio->ShowFooter = true;
  Selecao(*this, viewRomaneio, "viewRomaneioSELECIONA");
  Coluna(*this, viewRomaneio, "viewRomaneioORDEM_CARREGAMENTO", "ORDEM_CARREGAMENTO", "Ordem")
      ->SetSortOrder(soAscending);
  TGridColumn* pedido = Coluna(*this, viewRomaneio, "viewRomaneioSEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
  pedido->FooterKind = skCount;
  pedido->FooterFormat = "0' Pedidos';;#";
  Coluna(*this, viewRomaneio, "viewRomaneioCODIGO_CLIENTE", "CODIGO_CLIENTE", "Cliente");
  viewRomaneioNOME_CLIENTE = Coluna(*this, viewRomaneio, "viewRomaneioNOME_CLIENTE", "NOME_CLIENTE", "Nome Fantasia");
  Coluna(*this, viewRomaneio, "viewRomaneioLOCAL_ENTREGA", "LOCAL_ENTREGA", "Local Entrega");
  Coluna(*this, viewRomaneio, "viewRomaneioCIDADE", "CIDADE", "Cidade");
  TGridColumn* peso =
      Coluna(*this, viewRomaneio, "viewRomaneioPESO_TOTAL_PEDIDO", "PESO_TOTAL_PEDIDO", "Peso", "###,###,##0.000");
  peso->FooterKind = skSum;
  peso->FooterFormat = "###,###,##0.000' KG'";
  TGridColumn* valor = Coluna(*this, viewRomaneio, "viewRomaneioVALOR_TOTAL", "VALOR_TOTAL", "Valor", "###,###,##0.00");
  valor->FooterKind = skSum;
  valor->FooterFormat = "###,###,##0.000";
  btnOrdemUp = Botao(*this, pnlRomaneio, "btnOrdemUp", "^", "Carregar antes");
  btnOrdemUp->OnClick = [this](TObject* sender) { btnOrdemUpClick(sender); };
  btnOrdemDown = Botao(*this, pnlRomaneio, "btnOrdemDown", "v", "Carregar depois");
  btnOrdemDown->OnClick = [this](TObject* sender) { btnOrdemDownClick(sender); };
  SpeedButton3 = Botao(*this, pnlRomaneio, "SpeedButton3", "Selecionar Todos");
  SpeedButton3->OnClick = [this](TObject* sender) { SpeedButton3Click(sender); };
  SpeedButton7 = Botao(*this, pnlRomaneio, "SpeedButton7", "Desmarcar Todos");
  SpeedButton7->OnClick = [this](TObject* sender) { SpeedButton7Click(sender); };
  SpeedButton8 = Botao(*this, pnlRomaneio, "SpeedButton8", "Inverter Seleção");
  SpeedButton8->OnClick = [this](TObject* sender) { SpeedButton8Click(sender); };

  tbsDadosRomaneio = Add<TTabSheet>("tbsDadosRomaneio", pgcRomaneio);
  tbsDadosRomaneio->Caption = "Romaneio";
  tbsDadosTransporte = Add<TTabSheet>("tbsDadosTransporte", pgcRomaneio);
  tbsDadosTransporte->Caption = "Transporte";
  construirMontagemCabecalho();

  btnGravaRomaneio = Botao(*this, pnlRomaneio, "btnGravaRomaneio", "&Grava", "Gravar e liberar o romaneio");
  btnGravaRomaneio->OnClick = [this](TObject* sender) { btnGravaRomaneioClick(sender); };
  btnCancelaRomaneio = Botao(*this, pnlRomaneio, "btnCancelaRomaneio", "&Cancela", "Cancelar a edição do romaneio");
  btnCancelaRomaneio->OnClick = [this](TObject* sender) { btnCancelaRomaneioClick(sender); };
  HabilitaEdicaoRomaneio(false);
}

// --- the tab ---

void TF_Faturamento::FormResize(TObject* /*Sender*/) {
  if (pgcPrincipal->ActivePage() == tbsRomaneio) pnlPedidosExpedidos->Width = tbsRomaneio->Width / 2;
}

void TF_Faturamento::PreparaAbaRomaneio() {
  FormResize(this);
  lblNumeroRomaneio->Caption = kRotuloRomaneio;
  edtRomaneio->SetText(kNovo);
  CarregaRomaneio();
  const std::string nome = Q_Parametros.Active() ? Q_Parametros.FieldByName("DESC_NOME_CLIENTE").AsString() : "";
  viewPedidosExpedidosNOME_CLIENTE->Caption = nome;
  viewRomaneioNOME_CLIENTE->Caption = nome;
  const std::string versao = Q_Parametros.Active() ? Q_Parametros.FieldByName("VERSAO_XML_NFE").AsString() : "";
  Q_ModalidadeFrete.Close();
  Q_ModalidadeFrete.ParamByName("TODAS").SetAsInteger(!versao.empty() && versao[0] > '3' ? 1 : 0);
  Q_ModalidadeFrete.Open();
  if (!Q_Estado.Active()) Q_Estado.Open();
  // The plate takes the Brazilian mask when the company's country is Brazil.
  const bool brasil = Q_Empresa.Active() && Q_Empresa.FieldByName("CODIGO_PAIS").AsInteger() == 55;
  Q_RomaneioTMP.FieldByName("PLACA_VEICULO").EditMask = brasil ? MascaraPlaca("") : "";
  ReabreRomaneiosNaoFaturados();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(false);
}

void TF_Faturamento::ReabreRomaneiosNaoFaturados() {
  Q_RomaneiosNaoFaturados.Close();
  Q_RomaneiosNaoFaturados.Open();
  ComboRomaneio->SetKeyValue(Variant(edtRomaneio->Text()));
}

void TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen(data::DataSet& /*DataSet*/) {
  // Every load list, whatever its date, in the states that may still change: pending or apt.
  Q_RomaneiosNaoFaturados.ParamByName("CODIGO_EMPRESA").SetAsFloat(NumeroOuZero(combo_empresas->KeyValue()));
  Q_RomaneiosNaoFaturados.ParamByName("DATA_INICIAL").SetAsDateTime(0);
  Q_RomaneiosNaoFaturados.ParamByName("DATA_FINAL").SetAsDateTime(DataServidor() + 36500);
  Q_RomaneiosNaoFaturados.ParamByName("PENDENTES").SetAsInteger(1);
  Q_RomaneiosNaoFaturados.ParamByName("APTOS").SetAsInteger(1);
  Q_RomaneiosNaoFaturados.ParamByName("FATURADOS").SetAsInteger(0);
  Q_RomaneiosNaoFaturados.ParamByName("AURORIZADOS").SetAsInteger(0);
}

void TF_Faturamento::Q_BuscaRomaneioBeforeOpen(data::DataSet& /*DataSet*/) {
  const bool escolhido = Q_RomaneiosNaoFaturados.Active() && !Q_RomaneiosNaoFaturados.IsEmpty();
  Q_BuscaRomaneio.ParamByName("CODIGO_EMPRESA")
      .SetAsFloat(escolhido ? NumeroOuZero(Q_RomaneiosNaoFaturados.FieldByName("CODIGO_EMPRESA").AsVariant()) : 0);
  Q_BuscaRomaneio.ParamByName("SEQUENCIAL_ROMANEIO")
      .SetAsFloat(escolhido ? NumeroOuZero(Q_RomaneiosNaoFaturados.FieldByName("NUMERO").AsVariant()) : 0);
}

void TF_Faturamento::Q_BuscaPedidosRomaneioBeforeOpen(data::DataSet& /*DataSet*/) {
  for (const char* parametro : {"CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO"})
    Q_BuscaPedidosRomaneio.ParamByName(parametro).SetValue(Q_BuscaRomaneio.ParamByName(parametro).Value());
}

void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TObject* /*Sender*/) {
  Q_RomaneiosNaoFaturados.Locate("SEQUENCIAL_ROMANEIO", ComboRomaneio->KeyValue());
  lblNumeroRomaneio->Caption = kRotuloRomaneio;
  edtRomaneio->SetText(VarToStr(ComboRomaneio->KeyValue()).empty() ? kNovo : VarToStr(ComboRomaneio->KeyValue()));
  CarregaRomaneio();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP.RecordCount() > 0);
}

void TF_Faturamento::CarregaRomaneio() {
  Q_RomaneioTMP.Close();
  Q_RomaneioTMP.Open();
  Q_Pedido_RomaneioTMP.Close();
  Q_Pedido_RomaneioTMP.Open();
  if (edtRomaneio->Text() == kNovo) return;
  Q_BuscaRomaneio.Close();
  Q_BuscaRomaneio.Open();
  Q_RomaneioTMP.AppendRowsFrom(Q_BuscaRomaneio);
  Q_BuscaPedidosRomaneio.Close();
  Q_BuscaPedidosRomaneio.Open();
  Q_Pedido_RomaneioTMP.AppendRowsFrom(Q_BuscaPedidosRomaneio);
  Q_Pedido_RomaneioTMP.First();
}

void TF_Faturamento::btnCancelaRomaneioClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja cancelar a liberação do Romaneio?", mtConfirmation, mbYesNo) != mrYes) return;
  LimpaRomaneioEmMemoria();
  AtualizaPedidosExpedidos();
}

void TF_Faturamento::LimpaRomaneioEmMemoria() {
  Q_RomaneioTMP.Close();
  Q_Pedido_RomaneioTMP.Close();
  lblNumeroRomaneio->Caption = kRotuloRomaneio;
  edtRomaneio->SetText(kNovo);
  HabilitaEdicaoRomaneio(false);
}

// --- the candidates ---

void TF_Faturamento::AtualizaPedidosExpedidos() {
  Q_PedidosExpedidos.Close();
  Q_PedidosExpedidos.SQL.SetText(PedidosExpedidosSQL.empty() ? kSqlPedidosExpedidos : PedidosExpedidosSQL);
  const std::string pedidos = ListaPedidosRomaneio();
  if (!pedidos.empty())
    TrocaTextoSQL(Q_PedidosExpedidos, "/*FILTRO_ADICIONADOS*/", " AND P.SEQUENCIAL_PEDIDO NOT IN ( " + pedidos + " )");
  Q_PedidosExpedidos.Open();
}

std::string TF_Faturamento::ListaPedidosRomaneio() {
  if (!Q_Pedido_RomaneioTMP.Active() || Q_Pedido_RomaneioTMP.IsEmpty()) return "";
  std::string lista;
  const data::Bookmark atual = Q_Pedido_RomaneioTMP.GetBookmark();
  Q_Pedido_RomaneioTMP.DisableControls();
  for (Q_Pedido_RomaneioTMP.First(); !Q_Pedido_RomaneioTMP.Eof(); Q_Pedido_RomaneioTMP.Next()) {
    const data::Field& pedido = Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO");
    if (pedido.IsNull()) continue;
    // Keys of the tab's own rows, read from the database: written as whole numbers.
    lista += (lista.empty() ? "" : ",") + FormatFloat("0", pedido.AsFloat());
  }
  if (Q_Pedido_RomaneioTMP.BookmarkValid(atual)) Q_Pedido_RomaneioTMP.GotoBookmark(atual);
  Q_Pedido_RomaneioTMP.EnableControls();
  return lista;
}

int TF_Faturamento::ContaPedidosExpedidosSelecionados() {
  qtde_marchant = 0;
  pedidoMarchant.clear();
  int selecionados = 0;
  for (int record : viewPedidosExpedidos->DisplayOrder()) {
    if (!Marcado(viewPedidosExpedidos->RecordValue(record, "SELECIONA"))) continue;
    ++selecionados;
    const bool marchant = VarToStr(viewPedidosExpedidos->RecordFieldValue(record, "COMPOSICAO")) == "R" &&
                          NumeroOuZero(viewPedidosExpedidos->RecordFieldValue(record, "QTDE_MARCHANT")) > 0;
    if (!marchant) continue;
    ++qtde_marchant;
    pedidoMarchant += (pedidoMarchant.empty() ? "" : ", ") +
                      FormatFloat("0", NumeroOuZero(viewPedidosExpedidos->RecordValue(record, "SEQUENCIAL_PEDIDO")));
  }
  return selecionados;
}

int TF_Faturamento::ContaPedidosRomaneioSelecionados() {
  int selecionados = 0;
  for (int record : viewRomaneio->DisplayOrder())
    if (Marcado(viewRomaneio->RecordValue(record, "SELECIONA"))) ++selecionados;
  return selecionados;
}

void TF_Faturamento::MarcaPedidosExpedidos(int valor) { MarcaPedidos(viewPedidosExpedidos, Q_PedidosExpedidos, valor); }
void TF_Faturamento::MarcaPedidosRomaneio(int valor) { MarcaPedidos(viewRomaneio, Q_Pedido_RomaneioTMP, valor); }
void TF_Faturamento::InverteSelecaoPedidosExpedidos() { MarcaPedidos(viewPedidosExpedidos, Q_PedidosExpedidos, -1); }
void TF_Faturamento::InverteSelecaoPedidosRomaneio() { MarcaPedidos(viewRomaneio, Q_Pedido_RomaneioTMP, -1); }

void TF_Faturamento::SpeedButton4Click(TObject* /*Sender*/) { MarcaPedidosExpedidos(1); }
void TF_Faturamento::SpeedButton5Click(TObject* /*Sender*/) { MarcaPedidosExpedidos(0); }
void TF_Faturamento::SpeedButton6Click(TObject* /*Sender*/) { InverteSelecaoPedidosExpedidos(); }
void TF_Faturamento::SpeedButton3Click(TObject* /*Sender*/) { MarcaPedidosRomaneio(1); }
void TF_Faturamento::SpeedButton7Click(TObject* /*Sender*/) { MarcaPedidosRomaneio(0); }
void TF_Faturamento::SpeedButton8Click(TObject* /*Sender*/) { InverteSelecaoPedidosRomaneio(); }

// --- adding and removing orders ---

Variant TF_Faturamento::BuscaObjetoCustoPedido(const Variant& pedido) {
  data::Query query;
  query.SQL.SetText(kSqlObjetoCustoPedido);
  query.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  query.Open();
  return query.IsEmpty() ? Variant(std::string()) : query.FieldByName("CODIGO_OBJETO_CUSTO").AsVariant();
}

void TF_Faturamento::CriaCabecalhoRomaneio() {
  data::DataSet& pedido = Q_PedidosExpedidos;
  std::string frete = VarToStr(pedido.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant());
  if (pedido.FieldByName("CODIGO_MODALIDADE_FRETE").IsNull()) {
    data::Query padrao;
    padrao.SQL.SetText(kSqlFretePadrao);
    padrao.ParamByName("CODIGO_EMPRESA").SetValue(pedido.FieldByName("CODIGO_EMPRESA").AsVariant());
    padrao.Open();
    frete = padrao.IsEmpty() ? "0" : VarToStr(padrao.FieldByName("FRETE_PADRAO").AsVariant());
  }
  Q_RomaneioTMP.Append();
  Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").SetAsFloat(ProximoValorSequencia("korva_ven.SQ_Romaneio"));
  Q_RomaneioTMP.FieldByName("CODIGO_EMPRESA").SetValue(pedido.FieldByName("CODIGO_EMPRESA").AsVariant());
  Q_RomaneioTMP.FieldByName("DATA").SetAsDateTime(DataServidor());
  Q_RomaneioTMP.FieldByName("DATA_SAIDA").SetValue(pedido.FieldByName("DATA_EMISSAO").AsVariant());
  Q_RomaneioTMP.FieldByName("USUARIO_VISTO").SetAsString(UsuarioAtual());
  Q_RomaneioTMP.FieldByName("SEQUENCIAL_REGIAO_VENDA").SetValue(pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA").AsVariant());
  Q_RomaneioTMP.FieldByName("FRETE").SetAsString(frete);
  const Variant objetoCusto = BuscaObjetoCustoPedido(pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  if (!VarToStr(objetoCusto).empty()) Q_RomaneioTMP.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(objetoCusto);
  Q_RomaneioTMP.Post();
  sequencial_romaneio = FormatFloat("0", Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
  lblNumeroRomaneio->Caption = "&Romaneio  - " + sequencial_romaneio;
}

void TF_Faturamento::VinculaPedidoRomaneio(const Variant& pedido, bool vincula) {
  data::Query query;
  query.SQL.SetText(vincula ? kSqlVinculaPedido : kSqlDesvinculaPedido);
  if (vincula) {
    query.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(StrToFloat(edtRomaneio->Text()));
    query.ParamByName("USUARIO_INCLUSAO_ROMANEIO").SetAsString(UsuarioAtual());
    query.ParamByName("DATA_INCLUSAO_ROMANEIO").SetAsDateTime(DataServidor());
    query.ParamByName("ORDEM_CARREGAMENTO").SetAsInteger(ordem_carregamento);
  }
  query.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  query.ExecSQL();
}

void TF_Faturamento::btnAdicionarClick(TObject* /*Sender*/) {
  // 1, 2.
  const int selecionados = ContaPedidosExpedidosSelecionados();
  if (selecionados == 0) {
    MessageDlg("Não foi selecionado nenhum pedido para adicionar o Romaneio.", mtWarning, {mbOK});
    Abort();
  }
  if (qtde_marchant > 0 && (qtde_marchant != selecionados || selecionados > 1) &&
      MessageDlg("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, os "
                 "pedidos " +
                     pedidoMarchant + " não serão incluidos no romaneio. Deseja Continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();

  // 3 to 6.
  if (!Q_RomaneioTMP.Active()) Q_RomaneioTMP.Open();
  sequencial_romaneio.clear();
  const bool novo = edtRomaneio->Text() == kNovo;
  if (novo && Q_RomaneioTMP.IsEmpty()) CriaCabecalhoRomaneio();
  sequencial_romaneio = FormatFloat("0", Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
  if (!Q_Pedido_RomaneioTMP.Active()) Q_Pedido_RomaneioTMP.Open();
  {
    data::Query maior;
    maior.SQL.SetText(kSqlMaiorOrdemCarregamento);
    maior.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
    maior.Open();
    ordem_carregamento = maior.FieldByName("ORDEM").AsInteger();
  }

  // 7.
  for (const auto& [chave, marcado] : LinhasGrade(viewPedidosExpedidos)) {
    if (!marcado || !Q_PedidosExpedidos.Locate("SEQUENCIAL_PEDIDO", chave) || Marchant(Q_PedidosExpedidos)) continue;
    ++ordem_carregamento;
    Q_Pedido_RomaneioTMP.Append();
    for (int i = 0; i < Q_Pedido_RomaneioTMP.FieldCount(); ++i) {
      data::Field& campo = Q_Pedido_RomaneioTMP.Fields(i);
      if (const data::Field* origem = Q_PedidosExpedidos.FindField(campo.FieldName())) campo.SetValue(origem->Value());
    }
    Q_Pedido_RomaneioTMP.FieldByName("ORDEM_CARREGAMENTO").SetAsInteger(ordem_carregamento);
    Q_Pedido_RomaneioTMP.FieldByName("SELECIONA").SetAsInteger(0);
    Q_Pedido_RomaneioTMP.Post();
    if (novo) continue;
    try {
      VinculaPedidoRomaneio(chave, true);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& erro) {
      if (Q_Pedido_RomaneioTMP.Locate("SEQUENCIAL_PEDIDO", chave)) Q_Pedido_RomaneioTMP.Delete();
      MessageDlg(MensagemDoErro(erro), mtWarning, {mbOK});
    }
  }

  // 8.
  RenumeraOrdemCarregamento();
  RemovePedidosSemChave();
  ReabreRomaneiosNaoFaturados();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP.RecordCount() > 0);
}

void TF_Faturamento::btnRemoverClick(TObject* /*Sender*/) {
  if (ContaPedidosRomaneioSelecionados() == 0) {
    MessageDlg("Não foi selecionado um pedido para remover do Romaneio.", mtWarning, {mbOK});
    Abort();
  }
  std::vector<std::pair<Variant, bool>> linhas = LinhasGrade(viewRomaneio);
  std::reverse(linhas.begin(), linhas.end());
  const bool existente = edtRomaneio->Text() != kNovo;
  for (const auto& [chave, marcado] : linhas) {
    if (!marcado || !Q_Pedido_RomaneioTMP.Locate("SEQUENCIAL_PEDIDO", chave)) continue;
    if (existente) {
      try {
        VinculaPedidoRomaneio(chave, false);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& erro) {
        MessageDlg(MensagemDoErro(erro), mtWarning, {mbOK});
      }
    }
    if (Q_Pedido_RomaneioTMP.Locate("SEQUENCIAL_PEDIDO", chave)) Q_Pedido_RomaneioTMP.Delete();
  }
  RenumeraOrdemCarregamento();
  ReabreRomaneiosNaoFaturados();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP.RecordCount() > 0);
}

void TF_Faturamento::RemovePedidosSemChave() {
  if (!Q_Pedido_RomaneioTMP.Active()) return;
  const int atual = Q_Pedido_RomaneioTMP.RecNo();
  Q_Pedido_RomaneioTMP.First();
  while (!Q_Pedido_RomaneioTMP.Eof()) {
    if (Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO").IsNull())
      Q_Pedido_RomaneioTMP.Delete();
    else
      Q_Pedido_RomaneioTMP.Next();
  }
  if (!Q_Pedido_RomaneioTMP.IsEmpty()) Q_Pedido_RomaneioTMP.SetRecNo(std::min(atual, Q_Pedido_RomaneioTMP.RecordCount()));
}

void TF_Faturamento::RenumeraOrdemCarregamento() {
  if (!Q_Pedido_RomaneioTMP.Active() || Q_Pedido_RomaneioTMP.IsEmpty()) return;
  // The rows are kept in loading order: numbering them in that order keeps it.
  std::vector<Variant> pedidos;
  for (Q_Pedido_RomaneioTMP.First(); !Q_Pedido_RomaneioTMP.Eof(); Q_Pedido_RomaneioTMP.Next())
    pedidos.push_back(Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  int ordem = 0;
  for (const Variant& pedido : pedidos) {
    ++ordem;
    if (!Q_Pedido_RomaneioTMP.Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    Q_Pedido_RomaneioTMP.Edit();
    Q_Pedido_RomaneioTMP.FieldByName("ORDEM_CARREGAMENTO").SetAsInteger(ordem);
    Q_Pedido_RomaneioTMP.Post();
  }
  Q_Pedido_RomaneioTMP.First();
}

// --- loading order ---

void TF_Faturamento::MoveOrdemCarregamento(int deslocamento) {
  if (!Q_Pedido_RomaneioTMP.Active() || Q_Pedido_RomaneioTMP.RecordCount() <= 1) return;
  const Variant atual = Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
  const int ordem = Q_Pedido_RomaneioTMP.FieldByName("ORDEM_CARREGAMENTO").AsInteger();
  const int destino = ordem + deslocamento;
  if (destino < 1 || destino > Q_Pedido_RomaneioTMP.RecordCount()) return;
  Q_Pedido_RomaneioTMP.DisableControls();
  std::vector<Variant> vizinhos;
  for (Q_Pedido_RomaneioTMP.First(); !Q_Pedido_RomaneioTMP.Eof(); Q_Pedido_RomaneioTMP.Next())
    if (Q_Pedido_RomaneioTMP.FieldByName("ORDEM_CARREGAMENTO").AsInteger() == destino &&
        Variant::Compare(Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO").AsVariant(), atual) != 0)
      vizinhos.push_back(Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  const auto grava = [this](const Variant& pedido, int valor) {
    if (!Q_Pedido_RomaneioTMP.Locate("SEQUENCIAL_PEDIDO", pedido)) return;
    Q_Pedido_RomaneioTMP.Edit();
    Q_Pedido_RomaneioTMP.FieldByName("ORDEM_CARREGAMENTO").SetAsInteger(valor);
    Q_Pedido_RomaneioTMP.Post();
  };
  grava(atual, destino);
  for (const Variant& vizinho : vizinhos) grava(vizinho, ordem);
  Q_Pedido_RomaneioTMP.Locate("SEQUENCIAL_PEDIDO", atual);
  Q_Pedido_RomaneioTMP.EnableControls();
}

void TF_Faturamento::btnOrdemUpClick(TObject* /*Sender*/) { MoveOrdemCarregamento(-1); }
void TF_Faturamento::btnOrdemDownClick(TObject* /*Sender*/) { MoveOrdemCarregamento(1); }

// --- editing state ---

void TF_Faturamento::Q_RomaneioTMPNewRecord(data::DataSet& DataSet) {
  if (DataSet.FieldByName("CODIGO_MODALIDADE_FRETE").IsNull() && Q_ModalidadeFrete.Active() && !Q_ModalidadeFrete.IsEmpty())
    DataSet.FieldByName("CODIGO_MODALIDADE_FRETE")
        .SetValue(Q_ModalidadeFrete.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant());
}

void TF_Faturamento::Q_RomaneioTMPAfterEdit(data::DataSet& /*DataSet*/) {
  HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP.Active() && Q_Pedido_RomaneioTMP.RecordCount() > 0);
}

void TF_Faturamento::HabilitaEdicaoRomaneio(bool habilita) {
  for (TControl* botao : std::initializer_list<TControl*>{btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7,
                                                          SpeedButton8, b_transportadora, b_veiculo, b_motorista,
                                                          b_entregador, b_entregador2})
    botao->Enabled = habilita;
  for (TWinControl* editor : std::initializer_list<TWinControl*>{deDataRomaneio, dblkModalidadeFrete, deDataSaida, dbeLacre,
                                                                 teHorarioLacre, mmObservacoes, cmbUF, DBEdit1, DBEdit2,
                                                                 DBEdit7, DBEdit8, DBEdit9, DBE_Entregador2}) {
    editor->Enabled = habilita;
    editor->Color = habilita ? clWindow : clMenu;
  }
  for (TLabel* nome : {lblTransportadora, lblVeiculo, lblMotorista, lblEntregador, lblEntregador2}) {
    nome->Enabled = habilita;
    if (!habilita) nome->Caption = "";
  }
  viewRomaneio->Editable = habilita;
}

std::string TF_Faturamento::MascaraPlaca(const std::string& uf) {
  static const char* const kUfs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                     "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  for (const char* brasileira : kUfs)
    if (uf == brasileira) return "lll 9a99";
  return "lll9a99";
}

}  // namespace korva::invoicing
