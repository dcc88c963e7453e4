/*
 * Builds the band reports for printing orders from short layout descriptions: header fields, item
 * columns, totals and two switches. MontaRelatorioPedidos turns a description into one detail band
 * per order, with a nested report for the items and a group footer for the observations. The
 * report keeps pointers and references to both queries, so they have to outlive it, and the items
 * of the current order must be loaded before its detail band prints. Element names are made from
 * field names, and the printing form finds "imgLogotipo" and "lblDivergencia" by name.
 */
#include "sales/order_dialogs/pedido_impressao_layout.h"

#include <memory>

#include "platform/base/format.h"

namespace korva::sales {

namespace {

// Shared by LayoutVenda and LayoutModeloB, so a change shows in both. Order matters: the fields
// fill the left column from top to bottom and then the right one.
const std::vector<CampoCabecalhoPedido> kCabecalhoVenda = {
    {"Pedido:", "NUMERO_PEDIDO"},
    {"Emissão:", "DATA_EMISSAO"},
    {"Entrega:", "DATA_ENTREGA"},
    {"Situação:", "SITUACAO_PED"},
    {"Cliente:", "NOME_CLIENTE"},
    {"CNPJ/CPF:", "CGC_CLIENTE"},
    {"Endereço:", "ENDERECO_CLIENTE"},
    {"Cidade:", "CLIENTE_CIDADE"},
    {"UF:", "CLIENTE_UF"},
    {"CEP:", "CLIENTE_CEP"},
    {"Empresa:", "RAZAO_SOCIAL_EMPRESA"},
    {"CNPJ:", "CNPJ_EMPRESA"},
    {"Agente:", "NOME_FANTASIA_REPRESENTANTE"},
    {"Ordem Entrega:", "ORDEM_CARREGAMENTO"},
    {"Romaneio:", "SEQUENCIAL_ROMANEIO"},
    {"Categoria:", "DESCRICAO_CATEGORIA"},
    {"Tabela Preço:", "DESCRICAO_TABELA_PRECO"},
    {"Cond. Pagamento:", "DESCRICAO_CONDICAO_PAGAMENTO"},
    {"Espécie:", "DESCRICAO_ESPECIE_COBRANCA"},
};

// Height of one text row; the vertical positions of the header fields, items and footer are worked
// out from it.
constexpr double kLinha = 5;

}  // namespace

// Built at the first call and shared afterwards, so callers may keep the reference. The column
// widths add up to 186, within the 190 given to the item list; a new or wider column has to
// respect that limit.
const LayoutPedido& LayoutVenda() {
  static const LayoutPedido layout{
      kCabecalhoVenda,
      {{"Produto", "CODIGO_PRODUTO", 18, ""},
       {"Descrição", "NOME", 62, ""},
       {"Quantidade", "QUANTIDADE", 20, ",0.000"},
       {"Un.", "TIPO_UNIDADE", 10, ""},
       {"Val.Unitário", "VALOR_UNITARIO", 22, ",0.00", true},
       {"Valor Total", "VALOR_TOTAL", 24, ",0.00"},
       {"Peso", "PESO_LIQUIDO", 22, ",0.000"},
       {"Div", "PROBLEMA_CADASTRAL", 8, ""}},
      {"VALOR_TOTAL", "PESO_LIQUIDO", "QUANTIDADE"},
      true,
      false};
  return layout;
}

// With no price columns, the description can take 105 of the 185 used. Its quantity is both a
// column and a total.
const LayoutPedido& LayoutDistribuicao() {
  static const LayoutPedido layout{{{"Pedido:", "NUMERO_PEDIDO"},
                                    {"Emissão:", "DATA_EMISSAO"},
                                    {"Entrega:", "DATA_ENTREGA"},
                                    {"Data Embarque:", "DATA_FATURAMENTO"},
                                    {"Cliente:", "NOME_CLIENTE"},
                                    {"Cidade:", "CLIENTE_CIDADE"},
                                    {"UF:", "CLIENTE_UF"},
                                    {"CEP:", "CLIENTE_CEP"}},
                                   {{"Produto", "CODIGO_PRODUTO", 25, ""},
                                    {"Descrição", "NOME", 105, ""},
                                    {"Qtde. Solicitada", "QUANTIDADE", 35, ",0.000"},
                                    {"Unid.", "TIPO_UNIDADE", 20, ""}},
                                   {"QUANTIDADE"},
                                   false,
                                   false};
  return layout;
}

// The first column has an empty field name, which makes it a running item number instead of a
// value from the query. The twelve widths add up to 188 of the 190 available.
const LayoutPedido& LayoutModeloB() {
  static const LayoutPedido layout{kCabecalhoVenda,
                                   {{"Item", "", 8, ""},
                                    {"Produto", "COD_NOME_PRODUTO", 46, ""},
                                    {"Quantidade", "QUANTIDADE", 15, ",0.000"},
                                    {"Valor Un.", "VALOR_UNITARIO", 15, ",0.00", true},
                                    {"Total Produto", "VALOR_TOTAL", 17, ",0.00"},
                                    {"ICMS (%)", "ALIQ_ICMS", 11, ",0.00"},
                                    {"IPI (%)", "ALIQ_IPI", 10, ",0.00"},
                                    {"Valor IPI", "VALOR_IPI", 13, ",0.00"},
                                    {"Total Item", "TOTAL_ITEM", 17, ",0.00"},
                                    {"Peso Bruto", "PESO_BRUTO", 15, ",0.000"},
                                    {"Peso Líquido", "PESO_LIQUIDO", 15, ",0.000"},
                                    {"Div", "PROBLEMA_CADASTRAL", 6, ""}},
                                   {"VALOR_TOTAL", "TOTAL_ITEM", "VALOR_IPI", "PESO_BRUTO", "PESO_LIQUIDO"},
                                   true,
                                   true};
  return layout;
}

// Expects a fresh report and should run once for each, since it adds elements without clearing
// those already there.
void MontaRelatorioPedidos(print::Report& r, const LayoutPedido& layout, data::Query& pedidos, data::Query& itens) {
  r.DocumentName = "Pedidos de Venda";
  r.DataSet = &pedidos;

  print::ReportBand& cabecalho = r.HeaderBand;
  cabecalho.Height = 20;
  cabecalho.AddImage("imgLogotipo", 0, 0, 30, 18);
  print::ReportElement& titulo = cabecalho.AddLabel("lblTitulo", "Pedidos de Venda", 60, 4, 80, 8);
  titulo.Font.bold = true;
  titulo.Font.size = 14;

  // The header is almost flat because it shows nothing: it gives the caller a place to control
  // page breaks, and the group's footer carries the text after the items.
  r.AddGroup("NUMERO_PEDIDO").Header.Height = 0.1;

  // The order: its header fields in two columns, its items, its observations.
  print::ReportBand& pedido = r.DetailBand;
  // Rounds up so that an odd field goes to the left column. The 19 sales fields give 10 rows:
  // indexes 0 to 9 on the left, 10 to 18 on the right, with index 10 back at the top.
  const size_t linhas = (layout.cabecalho.size() + 1) / 2;
  for (size_t i = 0; i < layout.cabecalho.size(); ++i) {
    const double left = i < linhas ? 0 : 95;
    const double top = kLinha * static_cast<double>(i < linhas ? i : i - linhas);
    const CampoCabecalhoPedido& campo = layout.cabecalho[i];
    pedido.AddLabel(std::string("lbl") + campo.campo, campo.rotulo, left, top, 28, kLinha).Font.bold = true;
    print::ReportElement& valor = pedido.AddField(std::string("txt") + campo.campo, campo.campo, left + 28, top, 67, kLinha);
    // Dates are recognised by the start of the column name alone, so a date field without the
    // DATA_ prefix would not get this format.
    if (std::string(campo.campo).rfind("DATA_", 0) == 0) valor.DisplayFormat = "dd/mm/yyyy";
  }
  // Places the items 2 below the last header row: 10 rows of 5 put them at 52, the 4 rows of the
  // distribution layout at 22.
  const double topoItens = kLinha * static_cast<double>(linhas) + 2;
  print::ReportElement& sub = pedido.AddSubReport("subItens", 0, topoItens, 190);
  sub.Child = std::make_unique<print::Report>();
  print::Report& lista = *sub.Child;
  lista.DataSet = &itens;
  lista.ColumnHeaderBand.Height = kLinha;
  lista.DetailBand.Height = kLinha;
  lista.SummaryBand.Height = kLinha + 1;
  // Shared ownership keeps the counter alive after this function returns, when the two handlers
  // that use it run.
  auto contador = std::make_shared<int>(0);
  // Back to zero with the column headings, so the first item under them is numbered 01.
  lista.ColumnHeaderBand.BeforePrint = [contador](print::ReportBand&) { *contador = 0; };
  double left = 0;
  for (const ColunaItemPedido& coluna : layout.colunas) {
    const std::string nome = coluna.campo[0] != '\0' ? coluna.campo : "ITEM";
    // A non-empty format also marks the column as numeric, which right-aligns its heading and its
    // values.
    const bool numero = coluna.formato[0] != '\0';
    print::ReportElement& titulo = lista.ColumnHeaderBand.AddLabel("col" + nome, coluna.titulo, left, 0, coluna.largura, kLinha);
    titulo.Font.bold = true;
    if (numero) titulo.Alignment = print::Alignment::Right;
    if (coluna.campo[0] == '\0') {
      lista.DetailBand.AddLabel("txtITEM", "", left, 0, coluna.largura, kLinha).BeforePrint =
          [contador](print::ReportElement& e) { e.Caption = FormatFloat("00", ++*contador); };
    } else {
      print::ReportElement& valor = lista.DetailBand.AddField("txt" + nome, coluna.campo, left, 0, coluna.largura, kLinha);
      valor.DisplayFormat = coluna.formato;
      if (numero) valor.Alignment = print::Alignment::Right;
      if (coluna.precoUnitario)
        valor.BeforePrint = [&itens](print::ReportElement& e) {
          // Replaces the column's fixed format row by row: below three quantity decimals the price
          // shows two decimals, from three on it shows four.
          e.DisplayFormat = itens.FieldByName("QTDE_DECIMAL").AsInteger() < 3 ? "#,0.00" : "#,0.0000";
        };
      // A total prints under the column with the same field name; a name in totais that matches no
      // column adds nothing.
      for (const char* total : layout.totais) {
        if (std::string(total) != coluna.campo) continue;
        print::ReportElement& soma = lista.SummaryBand.AddLabel("tot" + nome, "", left, 1, coluna.largura, kLinha);
        soma.Alignment = print::Alignment::Right;
        soma.Font.bold = true;
        // Copied because the handler runs long after this loop has ended.
        const std::string campo = coluna.campo, formato = coluna.formato;
        soma.BeforePrint = [&itens, campo, formato](print::ReportElement& e) {
          double valorTotal = 0;
          // Adds up all items of the order in the query, and leaves the cursor at the end. That is
          // harmless only because the summary band follows the last item; the same loop in a
          // detail band would cut the list short. Each total makes its own pass from the first
          // item.
          for (itens.First(); !itens.Eof(); itens.Next()) valorTotal += itens.FieldByName(campo).AsFloat();
          e.Caption = FormatFloat(formato, valorTotal);
        };
      }
    }
    left += coluna.largura;
  }
  pedido.Height = topoItens + 1;

  // After the items: the observations and, when asked, the registration note.
  print::ReportBand& fim = r.Groups.front()->Footer;
  double topo = 1;
  if (layout.divergencia) {
    fim.AddLabel("lblDivergencia", "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)",
                 0, topo, 190, kLinha);
    topo += kLinha;
  }
  fim.AddLabel("lblObservacoes", "Observações", 0, topo, 40, kLinha).Font.bold = true;
  // The memo grows with the observations, so it comes last.
  fim.AddMemo("memObservacoes", 0, topo + kLinha, 190, kLinha).FieldName = "OBSERVACOES_CONCATENADAS";
  // Without the note the label is at 1, the memo at 6 and the height is 13; with it they move down
  // one row, to 6, 11 and 18.
  fim.Height = topo + 2 * kLinha + 2;

  print::ReportBand& rodape = r.FooterBand;
  rodape.Height = 6;
  rodape.AddLabel("lblProduto", "Korva", 0, 0, 40, kLinha);
  if (layout.usuario) {
    rodape.AddLabel("lblUsuario", "Usuário: ", 45, 0, 18, kLinha);
    rodape.AddField("txtUsuario", "USUARIO_DIGITACAO", 63, 0, 50, kLinha);
  }
  rodape.AddSystemVariable("varData", print::SystemVariableKind::Date, 120, 0, 30, kLinha).DisplayFormat = "dd/mm/yyyy";
  rodape.AddSystemVariable("varPagina", print::SystemVariableKind::PageNumber, 160, 0, 30, kLinha).Caption = "Página: ";
}

}  // namespace korva::sales
