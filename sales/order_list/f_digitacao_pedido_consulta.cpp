// The order list's search: the query rebuilt from the filter controls, the situations, the
// search box and its labels, and the items of the listed orders.
#include <cctype>

#include "frame/filters/filter_values.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva::sales {

namespace {

constexpr int kClausulaPedidos = 2;

enum Campo { kNumeroPedido, kCategoria, kRomaneio, kCliente, kCnpjCliente, kEquipeVenda, kRegiaoVenda };

struct CampoPesquisa {
  const char* coluna;
  const char* marcador;
  bool texto;  // compared as text with the comparison operators
};

constexpr CampoPesquisa kCampos[] = {
    {"PEDIDO.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true},
    {"SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false},
    {"ROM.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false},
    {"CODIGO_CLIENTE", "/*FILTRO*/", false},
    {"CGC_CLIENTE", "/*FILTRO*/", true},
    {"CODIGO_EQUIPE_VENDA", "/*FILTRO*/", false},
    {"SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false},
};

std::string SoDigitos(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits;
}

}  // namespace

void TF_DigitacaoPedido::PeriodoDatas(int periodo, TDateTime hoje, TDateTime& inicio, TDateTime& fim) {
  hoje = DateOf(hoje);
  // DayOfWeek: Sunday 1 … Saturday 7; the week starts on Monday.
  const TDateTime segunda = hoje - ((DayOfWeek(hoje) + 5) % 7);
  switch (periodo) {
    case 1:  // Ontem
      inicio = fim = hoje - 1;
      break;
    case 2:  // Esta Semana
      inicio = segunda;
      fim = hoje;
      break;
    case 3:  // Semana Passada
      inicio = segunda - 7;
      fim = segunda - 1;
      break;
    case 4:  // Este Mês
      inicio = StartOfTheMonth(hoje);
      fim = hoje;
      break;
    case 5:  // Mês Passado
      inicio = StartOfTheMonth(IncMonth(StartOfTheMonth(hoje), -1));
      fim = StartOfTheMonth(hoje) - 1;
      break;
    default:  // Hoje
      inicio = fim = hoje;
      break;
  }
}

void TF_DigitacaoPedido::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable.Close();
  MainTable.SQL.SetText(MainTableOriginal);

  const int campo = ComboCampo->ItemIndex() < 0 ? kNumeroPedido : ComboCampo->ItemIndex();
  std::string texto = Trim(Word_Search->Text());
  if (campo == kEquipeVenda) texto = SoDigitos(texto);

  if (!texto.empty()) {
    const CampoPesquisa& c = kCampos[campo];
    const std::string operador = ComboOperador->Text();
    std::string condicao;
    Variant valor;
    if (operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado") {
      // The text typed is the text searched: its wildcards are escaped.
      condicao = std::string(" AND ") + c.coluna + " LIKE :PESQUISA ESCAPE " + kEscapeLike + " ";
      valor = Variant((operador == "Iniciado" ? "" : "%") + TextoLiteralLike(texto) + (operador == "Finalizado" ? "" : "%"));
    } else {
      condicao = std::string(" AND ") + c.coluna + " " + operador + " :PESQUISA ";
      // A number field compared with text that is not a number fails the search here.
      valor = c.texto ? Variant(texto) : Variant(StrToFloat(texto));
    }
    TrocaTextoSQL(MainTable, c.marcador, condicao);
    MainTable.ParamByName("PESQUISA").SetValue(valor);
  }

  const bool semPeriodo = !texto.empty() && (campo == kNumeroPedido || campo == kRomaneio);
  if (!semPeriodo) {
    // The emission day (date kind 0) or the invoicing day within the period, as a range of the
    // kind's column (from the first day's start to the day after the last's), which its index
    // serves: the engine reads the period's orders through that index alone.
    const std::string coluna = ComboTipoData->ItemIndex() > 0 ? "PEDIDO.DATA_FATURAMENTO" : "PEDIDO.DATA_EMISSAO";
    TrocaTextoSQL(MainTable, "/*FILTRO_DATA*/",
                  " AND " + coluna + " >= TRUNC(:DATA) AND " + coluna + " < TRUNC(:DATA_FINAL) + 1");
    if (ComboPeriodo->ItemIndex() == 6) {
      dataInicial_ = Data->Date();
      dataFinal_ = edtDataFinal->Date();
    } else {
      PeriodoDatas(ComboPeriodo->ItemIndex(), DataServidor(), dataInicial_, dataFinal_);
    }

    const std::pair<TCheckBox*, const char*> situacoes[] = {
        {cbIncompletos, "Incompleto"}, {cbPendentes, "Pendente"},   {cbExpedidos, "Expedido"},
        {cbEmExpedicao, "Em Expedição"}, {cbAprovados, "Aprovado"}, {cbCancelados, "Cancelado"},
        {cbFaturados, "Faturado"},     {cbReprovados, "Reprovado"}};
    std::string lista;
    int marcadas = 0;
    for (const auto& [caixa, texto_situacao] : situacoes) {
      if (!caixa->Checked()) continue;
      if (marcadas++ > 0) lista += ",";
      lista += std::string(" '") + texto_situacao + "' ";
    }
    if (marcadas >= 1 && marcadas <= 7) TrocaTextoSQL(MainTable, "/*FILTRO_SITUACAO*/", " AND (SITUACAO_PED IN ( " + lista + " ) ) ");
  } else {
    dataInicial_ = dataFinal_ = DataServidor();
  }
  MainTable.ParamByName("DATA").SetAsDateTime(DateOf(dataInicial_));
  MainTable.ParamByName("DATA_FINAL").SetAsDateTime(DateOf(dataFinal_));

  MainTable.ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")
      .SetAsFloat(cb_somente_aguardando_liberacao->Enabled && cb_somente_aguardando_liberacao->Checked() ? 1 : 0);
  BuscaPermissaoUsuario();
  MainTable.ParamByName("CONSULTA").SetAsFloat(origem == "CO" ? 1 : 0);
  MainTable.ParamByName("REGIAO_VENDA").SetAsFloat(0);
  MainTable.ParamByName("CODIGO_EQUIPE_VENDA").SetAsFloat(0);
  MainTable.ParamByName("CODIGO_EMPRESA").SetAsFloat(cabecalho.EmpresaSelecionada());

  MainTable.Open();
  MainTable.First();
  B_Cancela->Enabled = !MainTable.IsEmpty() && !PedidoCancelado() && podeCancelar();
}

void TF_DigitacaoPedido::MainTableAfterOpen(data::DataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  MainTable.FieldByName("DESCONTO_PROMOCIONAL").DisplayFormat = ",0.000000";
  for (const char* campo : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
    MainTable.FieldByName(campo).DisplayFormat = ",0.00";
  // A change of the print mark is posted without the save rules.
  MainTable.FieldByName("SELECIONA").OnChange = [this](data::Field&) { cabecalho.vSelecao = true; };
  CarregaItensLista();
  // The grid focuses the first order again: the buttons follow it.
  view_PedidoFocusedRecordChanged();
}

void TF_DigitacaoPedido::CarregaItensLista() {
  if (!MainTable.IsEmpty()) {
    LimpaClausulaIn(kClausulaPedidos);
    std::vector<double> pedidos;
    MainTable.DisableControls();
    MainTable.First();
    while (!MainTable.Eof()) {
      pedidos.push_back(MainTable.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
      MainTable.Next();
    }
    MainTable.First();
    MainTable.EnableControls();
    InsereClausulaIn(kClausulaPedidos, pedidos);
    Q_ItemPedido.Close();
    Q_ItemPedido.SQL.SetText(SqlItemPedido);
    TrocaTextoSQL(Q_ItemPedido, "/*FILTRO*/",
                  " AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2) ");
    Q_ItemPedido.Open();
  } else {
    Q_ItemPedido.Close();
  }
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(TObject* Sender) {
  Q_Empresa.Locate("CODIGO_EMPRESA", ComboEmpresa->KeyValue());
  cabecalho.SelecionaEmpresa(ComboEmpresa->KeyValue().IsNull() ? 0 : ComboEmpresa->KeyValue().AsDouble());
  B_LocalizaClick(Sender);
}

void TF_DigitacaoPedido::ComboPeriodoChange(TObject* /*Sender*/) {
  const bool personalizado = ComboPeriodo->ItemIndex() == 6;
  for (TControl* c : std::initializer_list<TControl*>{lblDe, Data, lblA, edtDataFinal}) c->Visible = personalizado;
  if (personalizado) Data->SetFocus();
}

void TF_DigitacaoPedido::HabilitaFiltrosPeriodo(bool ativo) {
  for (TControl* c : std::initializer_list<TControl*>{ComboPeriodo, ComboTipoData, lblDe, Data, lblA, edtDataFinal,
                                                      cb_somente_aguardando_liberacao, gbSituacoes, cbTodasSituacoes,
                                                      cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao,
                                                      cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
    c->Enabled = ativo;
}

void TF_DigitacaoPedido::Word_SearchChange(TObject* /*Sender*/) {
  const int campo = ComboCampo->ItemIndex();
  HabilitaFiltrosPeriodo(!((campo == kNumeroPedido || campo == kRomaneio) && !Trim(Word_Search->Text()).empty()));
}

void TF_DigitacaoPedido::ComboCampoCloseUp(TObject* Sender) {
  Word_Search->SetText("");
  for (TLabel* label : {lbCliente, lbEquipeVendas, lbRegiaoVenda}) label->Caption.clear();
  MostraPesquisas();
  Word_SearchChange(Sender);
  ComboOperador->SetItemIndex(3);
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_DigitacaoPedido::Word_SearchEnter(TObject* /*Sender*/) {
  // The labels of a sales team or a region depend on the user's rights: read them afresh.
  if (ComboCampo->ItemIndex() == kEquipeVenda || ComboCampo->ItemIndex() == kRegiaoVenda) BuscaPermissaoUsuario();
}

void TF_DigitacaoPedido::Word_SearchExit(TObject* /*Sender*/) {
  const std::string texto = Trim(Word_Search->Text());
  switch (ComboCampo->ItemIndex()) {
    case kCliente: {
      lbCliente->Caption.clear();
      double codigo = 0;
      if (texto.empty() || !TryStrToFloat(texto, codigo)) break;
      const bool razao = !Q_Empresa.IsEmpty() && Q_Empresa.FieldByName("TIPO_NOME_CLIENTE").AsString() == "R";
      lbCliente->Caption = BuscaValor("korva_fin.cliente", razao ? "RAZAO_SOCIAL" : "NOME_FANTAZIA", "CODIGO_CLIENTE", "",
                                      Variant(codigo))
                               .AsString();
      break;
    }
    case kEquipeVenda:
      lbEquipeVendas->Caption = DescricaoEquipeVenda(texto);
      break;
    case kRegiaoVenda:
      lbRegiaoVenda->Caption = NomeRegiaoVenda(texto);
      break;
    default:
      break;
  }
}

void TF_DigitacaoPedido::Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState /*Shift*/) {
  if ((Key != 13 && Key != 9) || Trim(Word_Search->Text()).empty()) return;
  B_LocalizaClick(Sender);
  if (!ChamadaTelaDetalhe && ComboCampo->ItemIndex() == kNumeroPedido && ComboOperador->Text() == "=" &&
      MainTable.RecordCount() == 1 && B_Altera->Enabled)
    B_Altera->Click();
}

void TF_DigitacaoPedido::SituacaoClick(TObject* /*Sender*/) {
  if (ajustandoSituacoes_) return;
  bool todas = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados,
                       cbExpedidos})
    todas = todas && c->Checked();
  ajustandoSituacoes_ = true;
  cbTodasSituacoes->SetChecked(todas);
  ajustandoSituacoes_ = false;
}

void TF_DigitacaoPedido::cbTodasSituacoesClick(TObject* /*Sender*/) {
  if (ajustandoSituacoes_) return;
  ajustandoSituacoes_ = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados,
                       cbExpedidos})
    c->SetChecked(cbTodasSituacoes->Checked());
  ajustandoSituacoes_ = false;
}

}  // namespace korva::sales
