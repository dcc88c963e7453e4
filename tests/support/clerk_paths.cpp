#include "support/clerk_paths.h"

namespace korva::test {

void PrintTo(const FormCase& form, std::ostream* out) { *out << form.form << form.state; }

namespace {

// Notarel's notes of the day, their first note's correction letters.
constexpr const char* kCartas =
    "form TF_NotasFiscais\ncheck CkbEmEmissao on\ncheck CkbEmitidas on\nclick B_Localiza\ngrid DBGrid1 row 1\n"
    "click btnCartaCorrecao\nform TF_CartaCorrecaoEletronica\n";

// A new inbound note of the packaging maker typed by hand, on its detail: category, supplier,
// number and value.
constexpr const char* kNotaEntradaDigitada =
    "modal TF_Consulta_Divergencia_Detalhe_Novo OK\nform TF_Nota_Entrada_Novo\nclick B_Novo\n"
    "form TF_Nota_Entrada_Detalhe_Novo\ntype DBEdit28 = 2\ntype DBEdit1 = 62\ntype DBEditNotaEntrada = 1534\n"
    "type DBEdit7 = 200\n";

// A Faturel screen as the clerk leaves it after the script's steps, read before it closes.
FormCase InState(const char* form, const char* entry, const std::string& steps, const char* state) {
  return {.form = form, .library = "faturel", .entry = entry, .script = steps + "close\n", .state = state};
}

}  // namespace

const std::vector<FormCase>& ClerkPaths() {
  static const std::vector<FormCase> forms = {
      {"TF_Faturamento", "faturel", "executa_faturamento"},
      {.form = "TF_Faturamento_Detalhe_Romaneio", .library = "faturel", .entry = "executa_faturamento",
       .script = "form TF_Faturamento\npage pgcPrincipal = Faturamento\ncheck cbPendentes on\n"
                 "grid cxGrid1DBTableView1 mark 1\nclick b_fechamento\nform TF_Faturamento_Detalhe_Romaneio\nclose\n"
                 "form TF_Faturamento\nclose\n",
       .arguments = {"--empresa", "5"}, .scrolls = true},
      // The day's first load list invoiced and opened in the electronic-document manager.
      {.form = "TF_eDoc", .library = "faturel", .entry = "executa_faturamento",
       .script = "form TF_Faturamento\ncheck cbAptosFaturar on\ncheck cbFaturados on\nclick B_Localiza\n"
                 "grid cxGrid1DBTableView1 mark 1\nclick b_faturar\nmessage Yes Confirma a geração do Faturamento ?\n"
                 "message OK Processamento Concluído!\ngrid cxGrid1DBTableView1 mark 1\nclick b_eDoc\nform TF_eDoc\n"
                 "close\nform TF_Faturamento\nclose\n",
       .documentService = true},
      {"TF_Nota_Avulsa", "faturel", "ex_nota_avulsa"},
      {.form = "TF_Nota_Avulsa_Detalhe", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa\nclose\n"},
      // A company that shows the number's complement ("Número … a …") and prints notes by hand.
      {.form = "TF_Nota_Avulsa_Detalhe", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa\nclose\n",
       .sql = {"UPDATE korva.config_korva SET visualiza_numero_complemento = 1, calculo_faturamento = 'METODO_A'"},
       .state = "NumeroComplemento"},
      {.form = "TF_Nota_Avulsa_Detalhe_Item", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                 "type DBEdit17 = 2\npage PageControl1 = Itens\nclick b_add_item\nform TF_Nota_Avulsa_Detalhe_Item\n"
                 "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                 "form TF_Nota_Avulsa\nclose\n"},
      {"TF_DigitacaoPedido", "faturel", "ex_digitacao_pedido"},
      InState("TF_DigitacaoPedido", "ex_digitacao_pedido", "select ComboPeriodo = Periodo Personalizado\n",
              "PeriodoPersonalizado"),
      // A new order of Mercado Bom Preço by João Vendedor, before and after its customer is typed,
      // and its first item before and after its product is.
      {.form = "TF_DigitacaoPedidoDetalhe", .library = "faturel", .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\nclick B_Novo\nform TF_DigitacaoPedidoDetalhe\nshot Pedido.Novo\n"
                 "type DBEdit1 = 50\nshot Pedido.Agente\ntype DBEdit4 = 11\nshot Pedido.Cliente\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_DigitacaoPedido\nclose\n",
       .state = "Cliente", .shots = {"Pedido.Novo", "Pedido.Agente", "Pedido.Cliente"},
       .still = {{"Pedido.Agente", "Pedido.Cliente"}}, .scrolls = true},
      {.form = "TF_DigitacaoPedidoDetalheProduto", .library = "faturel", .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\nclick B_Novo\nform TF_DigitacaoPedidoDetalhe\ntype DBEdit1 = 50\n"
                 "type DBEdit4 = 11\ntype DBEdit11 = 1\nform TF_DigitacaoPedidoDetalheProduto\nshot Item.Novo\n"
                 "type Codigo_Produto = 1002\nshot Item.Produto\npage PageControl1 = Critério Expedição\n"
                 "shot Item.CriterioExpedicao\npage PageControl1 = Observação\nshot Item.Observacao\nclick B_Sair\n"
                 "form TF_DigitacaoPedidoDetalhe\nclose\nform TF_DigitacaoPedido\nclose\n",
       .shots = {"Item.Novo", "Item.Produto", "Item.CriterioExpedicao", "Item.Observacao"},
       .still = {{"Item.Novo", "Item.Produto"}}},
      {.form = "TF_DigitacaoPedidoDetalhe", .library = "faturel", .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\nclick B_Novo\nform TF_DigitacaoPedidoDetalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_DigitacaoPedido\nclose\n",
       .scrolls = true},
      // A delivery returned for re-invoicing, which the host lists to the screen.
      {.form = "TF_DigitacaoPedidoDetalhe", .library = "faturel", .entry = "ex_pedido_refaturamento_boletim",
       .script = "close\nmessage No Dados alterados. Deseja gravar o registro?\n", .arguments = {"--lista", "21=70"},
       .sql = {"INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
               "codigo_empresa, codigo_cliente, refaturamento, pendente_refaturamento, data) SELECT 70, "
               "sequencial_pedido, 1, 11, 1, 0, SYSDATE FROM korva_ven.pedido WHERE numero_pedido = 1001"},
       .scrolls = true},
      {"TF_Recebimento_Titulo", "faturel", "ex_recebimento_titulo"},
      // Each other criterion's inputs, once the clerk has chosen it.
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Número Título\n", "NumeroTitulo"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Cliente\n", "Cliente"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Período\n", "Periodo"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Código Barras\n", "CodigoBarras"),
      InState("TF_Recebimento_Titulo", "ex_recebimento_titulo", "select ComboBox1 = Representante\n", "Representante"),
      {"TF_Titulo_Receber_Novo", "faturel", "ex_titulo_receber"},
      {"TF_Titulo_Pagar", "faturel", "ex_titulo_pagar"},
      {.form = "TF_Titulo_Pagar_Detalhe", .library = "faturel", .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\nclick B_Novo\nform TF_Titulo_Pagar_Detalhe\nclick B_Sair\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar\nclose\n"},
      {"TF_Nota_Entrada_Novo", "faturel", "ex_nota_entrada"},
      // A received NF-e the inbound-invoice screen imported, in the document manager: its print
      // label and its three buttons on one row.
      {.form = "TF_eDoc", .library = "faturel", .entry = "ex_nota_entrada",
       .script = "form TF_Nota_Entrada_Novo\nclick btnLocaliza\ngrid view_NotasEntrada row 1\nclick BtneDoc\n"
                 "form TF_eDoc\nclose\nform TF_Nota_Entrada_Novo\nclose\n",
       .sql = {"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente) "
               "VALUES (9701, 1, 'A', 1)",
               "INSERT INTO korva_nfe.nota_destinada (id_nota_fiscal, codigo_empresa, importada, especie, chave_acesso) "
               "VALUES (9701, 1, 1, 'nfe', '50261266777888000172550010000045211452145217')",
               "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
               "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
               "codigo_indice, importada, valor_total, total_produtos, id_nota_fiscal) VALUES (9701, 1, 4521, '1', 'NFE', "
               "'A', 'M', TRUNC(SYSDATE), TRUNC(SYSDATE), 1, 10, 1, 1, 100, 100, 9701)"},
       .state = "DocumentoRecebido", .documentService = true,
       .rows = {{"LblDanfeDacte", "btnImprime", "btnPreview", "btnExporta"}}},
      {.form = "TF_Nota_Entrada_Detalhe_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = "form TF_Nota_Entrada_Novo\nclick B_Novo\nform TF_Nota_Entrada_Detalhe_Novo\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Entrada_Novo\nclose\n",
       .scrolls = true},
      // A note typed by hand (the packaging maker's, of the use-and-consumption category) and its
      // first item, a material in a warehouse with its CFOP, on each tax page.
      {.form = "TF_Nota_Entrada_Detalhe_Item_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = std::string(kNotaEntradaDigitada) +
                 "click b_AdicionaItem\nform TF_Nota_Entrada_Detalhe_Item_Novo\n"
                 "type CODIGO_MATERIAL = 202\ntype CODIGO_ALMOXARIFADO = 1\ntype DBEdit18 = 1556\n"
                 "shot Item.ICMS\npage PageControl4 = ICMS ST\nshot Item.ICMSST\npage PageControl4 = IPI\nshot Item.IPI\n"
                 "page PageControl4 = PIS/COFINS\nshot Item.PISCOFINS\npage PageControl4 = ISS\nshot Item.ISS\n"
                 "page PageControl4 = Previdência\nshot Item.Previdencia\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Entrada_Detalhe_Novo\nclose\n"
                 "form TF_Nota_Entrada_Novo\nclose\n",
       .state = "Digitado",
       .shots = {"Item.ICMS", "Item.ICMSST", "Item.IPI", "Item.PISCOFINS", "Item.ISS", "Item.Previdencia"},
       .scrolls = true},
      {.form = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", .library = "faturel", .entry = "ex_importacao_xml_entrada",
       .script = "open 50261266777888000172550010000045211452145217-nfe.xml\nclose\n", .scrolls = true},
      {"TF_LayoutNotaFiscal", "faturel", "ex_layout_nota_fiscal"},
      {"TF_MotivoDevolucao", "faturel", "ex_motivo_devolucao"},
      {"TF_LiberacaoPreco", "faturel", "ex_liberacao_preco"},
      // The client's picker beside its edit keeps the search mark, though it has a hint.
      {.form = "TF_Solicita_Alteracao_Limite_Credito", .library = "faturel",
       .entry = "ex_solicita_alteracao_limite_credito", .texts = {{"B_ClienteSolicitaLimite", ""}}},
      {.form = "TF_DevolucaoExportacaoProdutosManual", .library = "faturel",
       .entry = "ex_devolucao_exportacao_produtos_manual", .arguments = {"--lista", "0=4"}},
      {"TF_Instrucao_Titulo", "faturel", "ex_instrucao_titulo"},
      InState("TF_Instrucao_Titulo", "ex_instrucao_titulo", "check CheckBox1 on\n", "Periodo"),
      // The closed folders' titles of one title species.
      InState("TF_Instrucao_Titulo", "ex_instrucao_titulo", "check CheckBox2 on\ncheck cbEspecie on\n", "EspecieTitulo"),
      // The demo's instruction that moves a receivable to another collection species, to the bank
      // slip's: the species and its current account.
      InState("TF_Instrucao_Titulo", "ex_instrucao_titulo", "type Edit_Instrucao = 3\ntype Edit_Especie = 2\n",
              "TrocaEspecie"),
      {.form = "TF_Banco", .library = "faturel", .entry = "ex_banco", .dividers = {"ToolButton5", "ToolButton6"}},
      {.form = "TF_DevolucaoMercadoriaAssistente", .library = "faturel", .entry = "ex_devolucao_mercadoria",
       .arguments = {"--lista", "22=1"}},
      {"TF_NotasFiscais", "notarel", "Ex_F_NotasFiscais"},
      {.form = "TF_NotasFiscaisDetalhe", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = "form TF_NotasFiscais\ncheck CkbEmEmissao on\ncheck CkbEmitidas on\nclick B_Localiza\n"
                 "grid DBGrid1 row 1\nclick B_Altera\nform TF_NotasFiscaisDetalhe\nclose\nform TF_NotasFiscais\nclose\n",
       .invoiceFirst = true, .scrolls = true},
      // A note with no letter yet.
      {.form = "TF_CartaCorrecaoEletronica", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = std::string(kCartas) + "close\nform TF_NotasFiscais\nclose\n", .invoiceFirst = true},
      {.form = "TF_CartaCorrecaoEletronicaDetalhe", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = std::string(kCartas) + "click B_Novo\nform TF_CartaCorrecaoEletronicaDetalhe\nclick B_Sair\n"
                 "form TF_CartaCorrecaoEletronica\nclose\nform TF_NotasFiscais\nclose\n",
       .invoiceFirst = true},
  };
  return forms;
}

}  // namespace korva::test
