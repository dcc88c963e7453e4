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

// A record editor that the typed note's detail opens by `steps`, left unsaved, and the note with it.
std::string EditorDaNotaDigitada(const std::string& steps, const std::string& editor) {
  return kNotaEntradaDigitada + steps + "form " + editor +
         "\nclose\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Entrada_Detalhe_Novo\nclose\n"
         "form TF_Nota_Entrada_Novo\nclose\n";
}

// A receivable of Mercado Bom Preço, received by post-dated cheque on the receipt screen up to
// the new cheque's detail.
constexpr const char* kTituloCheque =
    "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
    "codigo_cliente, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, "
    "id_especie_cobranca) VALUES (10000, 1, 1, 11, 'R-1', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, 100, 2)";
constexpr const char* kChequeDetalhe =
    "form TF_Recebimento_Titulo\ntype Edit1 = 10000\ntype Edit3 = 3\nkey Edit3 Tab\nclick b_baixar\n"
    "form TF_Recebimento_Titulo_Cheque\nclick SpeedButton1\nform TF_Recebimento_Titulo_Cheque_Detalhe\n";

// The first load list of a slaughterhouse to be distributed to the butcher Silva (its agent 9, a
// customer of his in a situation whose payment term 1 is allowed), by quantity ('A') or by weight
// ('M').
std::vector<std::string> MarchantDistribui(char modo) {
  return {"UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100",
          "UPDATE korva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1",
          std::string("UPDATE korva_ven.parametros SET distribuicao_marchant = '") + modo + "' WHERE codigo_empresa = 1",
          "UPDATE korva_ven.romaneio SET distribuir = 'C', numero_lacre = NULL WHERE sequencial_romaneio = 1",
          "INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia) VALUES "
          "(9, 'Marchante Silva', 'Silva')",
          "UPDATE korva_ven.pedido SET codigo_representante = 9 WHERE sequencial_romaneio = 1",
          "INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (13, 9)",
          "UPDATE korva_fin.cliente SET sequencial_situacao_cliente = 5 WHERE codigo_cliente = 13",
          "INSERT INTO korva_fin.condicao_situacao (sequencial_condicao_pagamento, sequencial_situacao_cliente) "
          "VALUES (1, 5)"};
}

// The demo's order 1004 of Mercado Bom Preço by João Vendedor, open (`fechado` 0) or closed (1), for
// a clerk who may see, change, cancel, reopen and release its prices.
std::vector<std::string> Pedido1004(int fechado) {
  return {"DELETE FROM korva_rh.funcionario WHERE username = USER",
          "INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, "
          "cancelar_pedido, visualiza_criterio_expedicao, permite_liberar_preco_venda, "
          "permite_prec_fora_fx_liberacao, permite_reabrir_pedido) VALUES (99, USER, 1, 1, 1, 1, 0, 1)",
          "UPDATE korva_rh.funcionario SET alterar_pedidos = 1",
          "UPDATE korva_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1",
          "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 0",
          "UPDATE korva_ven.pedido SET fechado = " + std::to_string(fechado) +
              ", sequencial_romaneio = NULL, codigo_representante = 5, sequencial_regiao_venda = 1 "
              "WHERE numero_pedido = 1004",
          "UPDATE korva_ven.entidade SET codigo_entidade = 50 WHERE id_entidade = 50",
          "UPDATE korva_ven.parametros SET corte_automatico_pedido = 1",
          "UPDATE korva_ven.item_pedido SET quantidade_original = quantidade, tipo_unidade_medida = 'P', "
          "peso_medio_estoque = 10 WHERE sequencial_pedido = (SELECT sequencial_pedido FROM "
          "korva_ven.pedido WHERE numero_pedido = 1004)"};
}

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
      // The same order for a customer whose limit is per day: the limit's caption says so, and
      // nothing beside it moves.
      {.form = "TF_DigitacaoPedidoDetalhe", .library = "faturel", .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\nclick B_Novo\nform TF_DigitacaoPedidoDetalhe\n"
                 "type DBEdit1 = 50\nshot Pedido.Agente\ntype DBEdit4 = 11\nshot Pedido.Cliente\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_DigitacaoPedido\nclose\n",
       .sql = {"UPDATE korva_fin.cliente SET tipo_limite_pedido = 'D' WHERE codigo_cliente = 11"},
       .state = "LimiteDia", .shots = {"Pedido.Agente", "Pedido.Cliente"},
       .still = {{"Pedido.Agente", "Pedido.Cliente"}}, .scrolls = true, .texts = {{"Label20", "Limite p/ Dia"}}},
      {.form = "TF_DigitacaoPedidoDetalheProduto", .library = "faturel", .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\nclick B_Novo\nform TF_DigitacaoPedidoDetalhe\ntype DBEdit1 = 50\n"
                 "type DBEdit4 = 11\ntype DBEdit11 = 1\nform TF_DigitacaoPedidoDetalheProduto\nshot Item.Novo\n"
                 "type Codigo_Produto = 1002\nshot Item.Produto\ntype DBEdit2 = 10\nshot Item.Quantidade\n"
                 "page PageControl1 = Critério Expedição\n"
                 "shot Item.CriterioExpedicao\npage PageControl1 = Observação\nshot Item.Observacao\nclick B_Sair\n"
                 "form TF_DigitacaoPedidoDetalhe\nclose\nform TF_DigitacaoPedido\nclose\n",
       .shots = {"Item.Novo", "Item.Produto", "Item.Quantidade", "Item.CriterioExpedicao", "Item.Observacao"},
       .still = {{"Item.Novo", "Item.Produto"}, {"Item.Produto", "Item.Quantidade"}}},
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
      {.form = "TF_Titulo_Receber_Novo_Detalhe", .library = "faturel", .entry = "ex_titulo_receber",
       .script = "form TF_Titulo_Receber_Novo\nclick B_Novo\nform TF_Titulo_Receber_Novo_Detalhe\nclick B_Sair\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Receber_Novo\nclose\n",
       .scrolls = true},
      // A new cost line of a stored payable.
      {.form = "TF_Titulo_Pagar_Detalhe_Custo", .library = "faturel", .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\ngrid DBGrid1 row 1\nclick B_Altera\nform TF_Titulo_Pagar_Detalhe\n"
                 "page PageControl1 = Distribuição Financeira\nclick b_adiciona\nform TF_Titulo_Pagar_Detalhe_Custo\n"
                 "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar_Detalhe\nclose\n"
                 "form TF_Titulo_Pagar\nclose\n",
       .sql = {"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
               "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, "
               "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, situacao_aprovacao, "
               "valor_carteira) VALUES (900, 1, 1, 61, 'NF-900', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, "
               "TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)"}},
      // The inconsistencies the bank's batch found in the receivables, from the list's first row.
      {.form = "TF_Titulo_Receber_Inconsistencias", .library = "faturel", .entry = "ex_titulo_receber",
       .script = "form TF_Titulo_Receber_Novo\ngrid view_TituloReceber button 1 colGerado\n"
                 "form TF_Titulo_Receber_Inconsistencias\nclick B_Sair\nform TF_Titulo_Receber_Novo\nclose\n",
       .sql = {"INSERT INTO korva_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, "
               "sequencial_titulo_receber, mensagem) SELECT sequencial_titulo_receber, sequencial_titulo_receber, "
               "'CEP do sacado inválido' FROM korva_fin.titulo_receber"}},
      // The receivables list printed, in the print preview.
      {.form = "TF_Preview", .library = "faturel", .entry = "ex_titulo_receber",
       .script = "form TF_Titulo_Receber_Novo\nclick B_Print\nform TF_Preview\nclick B_Sair\n"
                 "form TF_Titulo_Receber_Novo\nclose\n"},
      // The first receivable's new collection instruction.
      {.form = "TF_Titulo_Receber_Novo_Detalhe_Instrucao", .library = "faturel", .entry = "ex_titulo_receber",
       .script = "form TF_Titulo_Receber_Novo\ngrid view_TituloReceber row 1\nclick B_Altera\n"
                 "form TF_Titulo_Receber_Novo_Detalhe\npage PageControl1 = Instruções\nclick B_AdicionaInstrucao\n"
                 "form TF_Titulo_Receber_Novo_Detalhe_Instrucao\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Receber_Novo_Detalhe\nclose\n"
                 "form TF_Titulo_Receber_Novo\nclose\n"},
      {"TF_Titulo_Pagar", "faturel", "ex_titulo_pagar"},
      {.form = "TF_Titulo_Pagar_Detalhe", .library = "faturel", .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\nclick B_Novo\nform TF_Titulo_Pagar_Detalhe\nclick B_Sair\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar\nclose\n"},
      {"TF_Nota_Entrada_Novo", "faturel", "ex_nota_entrada"},
      // A received NF-e the inbound-invoice screen imported, in the document manager: its print
      // label and its three buttons on one row, and the received note on its page.
      {.form = "TF_eDoc", .library = "faturel", .entry = "ex_nota_entrada",
       .script = "form TF_Nota_Entrada_Novo\nclick btnLocaliza\ngrid view_NotasEntrada row 1\nclick BtneDoc\n"
                 "form TF_eDoc\nclose\nform TF_Nota_Entrada_Novo\nclose\n",
       .sql = {"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente) "
               "VALUES (9701, 1, 'A', 1)",
               "INSERT INTO korva_nfe.nota_destinada (id_nota_fiscal, codigo_empresa, importada, especie, chave_acesso) "
               "VALUES (9701, 1, 1, 'nfe', '50261266777888000181550010000045211452145213')",
               "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
               "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
               "codigo_indice, importada, valor_total, total_produtos, id_nota_fiscal) VALUES (9701, 1, 4521, '1', 'NFE', "
               "'A', 'M', TRUNC(SYSDATE), TRUNC(SYSDATE), 1, 61, 1, 1, 100, 100, 9701)"},
       .state = "DocumentoRecebido", .documentService = true,
       .texts = {{"DBTextDFeDocumento", "4521"}, {"DBTextDFeRazaoSocial", "Frigorífico Boi Gordo Ltda"}},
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
       .script = "open 50261266777888000181550010000045211452145213-nfe.xml\nclose\n", .scrolls = true},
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
      // The ways of the forms that open on a row, a load list or a document another screen holds.
      // A bank of the demo on each page, a new bar-code type and statement history of it.
      {.form = "TF_Banco_Detalhe",
       .library = "faturel",
       .entry = "ex_banco",
       .script = "form TF_Banco\ngrid DBGrid1 row 1\nclick B_Altera\nform TF_Banco_Detalhe\n"
                  "shot Banco.PagamentoEletronico\npage PageControl1 = Produtos Financeiros\n"
                  "shot Banco.ProdutosFinanceiros\npage PageControl1 = Cheque\nshot Banco.Cheque\n"
                  "page PageControl1 = Tipos de Códigos de Barra\nshot Banco.TiposCodBar\nclick B_AdicionaTipo\n"
                  "form TF_TipoCodBar\nclose\nmessage No Dados alterados. Deseja gravar o registro?\n"
                  "form TF_Banco_Detalhe\npage PageControl1 = Extrato Bancário\nshot Banco.Extrato\n"
                  "click B_AdicionaExtrato\nform TF_Banco_Detalhe_Extrato_Bancario\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\nform TF_Banco_Detalhe\nclose\n"
                  "form TF_Banco\nclose\n",
       .shots = {"Banco.PagamentoEletronico", "Banco.ProdutosFinanceiros", "Banco.Cheque", "Banco.TiposCodBar", "Banco.Extrato"},
       .also = {"TF_TipoCodBar", "TF_Banco_Detalhe_Extrato_Bancario"}},
      // The demo's order 1004 left open: an item's cut, the cuts list, an item's shipping criterion and the price release.
      {.form = "TF_DigitacaoPedidoDetalhe",
       .library = "faturel",
       .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\ntype Word_Search = 1004\nclick B_Localiza\nclick B_Altera\n"
                  "form TF_DigitacaoPedidoDetalhe\nshot Pedido.Aberto\ngrid cxGridItens row 1\n"
                  "click btnCortarProdutoPedido\nform TF_DigitacaoPedidoCorteProduto\nclose\n"
                  "form TF_DigitacaoPedidoDetalhe\nclick btnListaCortesProdutos\n"
                  "form TF_DigitacaoPedidoListaCortesProdutos\nclose\nform TF_DigitacaoPedidoDetalhe\n"
                  "grid cxGridItens row 1\nclick B_Altera\nform TF_DigitacaoPedidoDetalheProduto\n"
                  "page PageControl1 = Critério Expedição\nclick B_AdicionaCriterio\n"
                  "form TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\nform TF_DigitacaoPedidoDetalheProduto\n"
                  "click B_Sair\nform TF_DigitacaoPedidoDetalhe\nclick btnLiberarPrecoVenda\n"
                  "form TF_LiberacaoPrecoDetalhe\nclose\nmessage No Dados alterados. Deseja gravar o registro?\n"
                  "form TF_DigitacaoPedidoDetalhe\nclose\nform TF_DigitacaoPedido\nclose\n",
       .sql = Pedido1004(0),
       .state = "Aberto",
       .shots = {"Pedido.Aberto"},
       .also = {"TF_DigitacaoPedidoCorteProduto", "TF_DigitacaoPedidoListaCortesProdutos", "TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao", "TF_LiberacaoPrecoDetalhe"},
       .scrolls = true},
      // The demo's order 1004 closed, reopened by its button: the button's caption follows the
      // order, and nothing beside it moves.
      {.form = "TF_DigitacaoPedidoDetalhe",
       .library = "faturel",
       .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\ntype Word_Search = 1004\nclick B_Localiza\nclick B_Altera\n"
                  "form TF_DigitacaoPedidoDetalhe\nshot Pedido.Fechado\nclick B_FecharPedido\nshot Pedido.Reaberto\n"
                  "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_DigitacaoPedido\nclose\n",
       .sql = Pedido1004(1),
       .state = "Reaberto",
       .shots = {"Pedido.Fechado", "Pedido.Reaberto"},
       .still = {{"Pedido.Fechado", "Pedido.Reaberto"}},
       .scrolls = true,
       .texts = {{"B_FecharPedido", "&Fechar"}}},
      // A return reason of the demo.
      {.form = "TF_MotivoDevolucaoDetalhe",
       .library = "faturel",
       .entry = "ex_motivo_devolucao",
       .script = "form TF_MotivoDevolucao\ngrid DBGrid1 row 1\nclick B_Altera\nform TF_MotivoDevolucaoDetalhe\n"
                  "close\nform TF_MotivoDevolucao\nclose\n"},
      // A collection instruction given to a receivable of Mercado Bom Preço.
      {.form = "TF_Instrucao_Titulo_Detalhe",
       .library = "faturel",
       .entry = "ex_instrucao_titulo",
       .script = "form TF_Instrucao_Titulo\nselect DBLookupComboBox1 = (01) Korva Demonstração Ltda\n"
                  "click B_Pesquisa\ntype Edit_Instrucao = 2\ngrid DBGrid1 row 1\nclick b_adiciona\n"
                  "form TF_Instrucao_Titulo_Detalhe\nclose\nform TF_Instrucao_Titulo\nclose\n",
       .sql = {"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                "codigo_empresa_local, codigo_cliente, numero_titulo, sequencial_especie_titulo, origem, "
                "data_emissao, data_vencimento, valor, id_especie_cobranca) VALUES "
                "(korva_fin.sq_titulo_receber.NEXTVAL, 1, 1, 11, 'R-1', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + "
                "30, 100, 2)"}},
      // A closed order moved to another company of the group.
      {.form = "TF_DigitacaoPedidoMover",
       .library = "faturel",
       .entry = "ex_digitacao_pedido",
       .script = "form TF_DigitacaoPedido\ntype Word_Search = 1004\nclick B_Localiza\ngrid view_Pedido row 1\n"
                  "click B_MoverPedido\nform TF_DigitacaoPedidoMover\nclose\nform TF_DigitacaoPedido\nclose\n",
       .sql = {"DELETE FROM korva_rh.funcionario WHERE username = USER",
               "INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, "
                "cancelar_pedido) VALUES (99, USER, 1, 1)",
               "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Filial Norte')",
               "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (2)",
               "UPDATE korva_ven.pedido SET fechado = 1, sequencial_romaneio = NULL WHERE numero_pedido = 1004"}},
      // The returns branch's re-invoicing order of return 1, its customer typed.
      {.form = "TF_DevolucaoDigitacaoPedido",
       .library = "faturel",
       .entry = "ex_devolucao_mercadoria",
       .script = "form TF_DevolucaoMercadoriaAssistente\nexpect Notebook1 = Pagina6\ntype CurrencyEdit1 = 1\n"
                  "click SpeedButton14\nexpect Notebook1 = Pagina0\nclick B_GerarPedido\n"
                  "message-containing Yes Confirma atualização do pedido?\nmessage OK Processamento Concluído!\n"
                  "click SpeedButton2\nexpect Notebook1 = Pagina4\nclick b_Pedido\n"
                  "form TF_DevolucaoDigitacaoPedido\ntype DBEdit7 = 3\ntype DBEdit1 = 31\ntype DBEdit4 = 11\n"
                  "message Yes Já existe pedido para este Cliente nesta mesma data! Deseja continuar?\n"
                  "shot DevolucaoPedido.Cliente\nclose\nmessage No Dados alterados. Deseja gravar o registro?\n"
                  "form TF_DevolucaoMercadoriaAssistente\nclose\n",
       .arguments = {"--lista", "22=1"},
       .shots = {"DevolucaoPedido.Cliente"}},
      // The slaughterhouse branch's load list distributed, its note built, its remarks, its editor, its freight bill generated, opened and printed.
      {.form = "TF_Nota_Faturada",
       .library = "faturel",
       .entry = "executa_faturamento",
       .script = "form TF_Faturamento\ngrid cxGrid1DBTableView1 mark 1\nclick b_distribuir\n"
                  "form TF_Gera_Nota_Saida\nclick b_gerar_nota\n"
                  "message Yes Já existe Nota para o cliente nesta data! Deseja continuar?\n"
                  "form TF_Gera_Nota_Saida_Produto\ntype DBEdit1 = 1001\nclick B_Grava\nform TF_Gera_Nota_Saida\n"
                  "click b_detalhes\nform TF_Nota_Faturada\nclick SpeedButton2\nform TF_AtualizaObservacaoNota\n"
                  "close\nform TF_Nota_Faturada\nclick b_modifica\nform TF_Faturamento_Nota_Saida\n"
                  "shot NotaSaida.Itens\nclose\nform TF_Nota_Faturada\nclick b_Selecionar\n"
                  "click b_Exportacao_Frete\nform TF_GerarFrete\ntype NumEdit2 = 81\ntype NumEdit3 = 1\n"
                  "type Edit1 = 3\nclick SpeedButton1\nform TF_Fretes_CTRC\nclick B_Altera\n"
                  "form TF_Fretes_CTRC_Detalhe\nshot Frete.CTRC\npage PageControl1 = &Nota Fiscal Transportada\n"
                  "shot Frete.NotaTransportada\nclose\nform TF_Fretes_CTRC\ngrid DBGrid1 mark 1\nclick B_Print\n"
                  "form TF_Fretes_CTRC_Titulo\nclick B_OK\nform TF_Fretes_CTRC\nclose\nform TF_Nota_Faturada\n"
                  "close\nform TF_Gera_Nota_Saida\nclose\nmessage Yes Deseja Sair?\nform TF_Faturamento\nclose\n",
       .arguments = {"--empresa", "8"},
       .sql = {"UPDATE korva.config_korva SET faturamento_manual = 1",
               "UPDATE korva_rh.funcionario SET alterar_nota_saida = 1"},
       .state = "Distribuido",
       .shots = {"NotaSaida.Itens", "Frete.CTRC", "Frete.NotaTransportada"},
       .also = {"TF_Gera_Nota_Saida", "TF_Gera_Nota_Saida_Produto", "TF_AtualizaObservacaoNota", "TF_Faturamento_Nota_Saida", "TF_GerarFrete", "TF_Fretes_CTRC", "TF_Fretes_CTRC_Detalhe", "TF_Fretes_CTRC_Titulo"},
       .scrolls = true,
       .texts = {{"lblDBNumEdit1", "Quantidade"}, {"DBNumEdit2", "31,500"}},
       .rows = {{"lblDBNumEdit1", "DBNumEdit1"}, {"lblDBNumEdit2", "DBNumEdit2"}}},
      // A butcher load list of the demo company distributed by count.
      {.form = "TF_DistribuicaoMarchant",
       .library = "faturel",
       .entry = "executa_faturamento",
       .script = "form TF_Faturamento\nselect combo_empresas = (01) Korva Demonstração Ltda\n"
                  "check cbPendentes on\ngrid cxGrid1DBTableView1 row 1\nclick b_distribuir\n"
                  "form TF_DistribuicaoMarchant\ntype Edit_Cliente = 13\ntype Edit_Condicao = 28\n"
                  "shot Marchant.Cliente\nclick b_adiciona\nform TF_DistribuicaoMarchantDetalhe\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\n"
                  "message OK A distribuição de código 1 não possue itens. Verifique.\n"
                  "form TF_DistribuicaoMarchant\nclick B_Sair\n"
                  "message-containing Yes Não foram distribuídos todos os itens deste Pedido.\n"
                  "message OK Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.\n"
                  "form TF_Faturamento\nclose\n",
       .sql = MarchantDistribui('A'),
       .state = "Quantidade",
       .shots = {"Marchant.Cliente"},
       .also = {"TF_DistribuicaoMarchantDetalhe"}},
      // The same load list distributed by weight.
      {.form = "TF_DistribuicaoMarchantPeso",
       .library = "faturel",
       .entry = "executa_faturamento",
       .script = "form TF_Faturamento\nselect combo_empresas = (01) Korva Demonstração Ltda\n"
                  "check cbPendentes on\ngrid cxGrid1DBTableView1 row 1\nclick b_distribuir\n"
                  "form TF_DistribuicaoMarchantPeso\ntype Edit_Cliente = 13\ntype Edit_Condicao = 28\n"
                  "shot Marchant.Cliente\nclick b_adiciona\nform TF_DistribuicaoMarchantDetalhePeso\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\n"
                  "message OK A distribuição de código 1 não possue itens. Verifique.\n"
                  "form TF_DistribuicaoMarchantPeso\nclick B_Sair\n"
                  "message-containing Yes Não foram distribuídos todos os itens deste Pedido.\n"
                  "message OK Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.\n"
                  "form TF_Faturamento\nclose\n",
       .sql = MarchantDistribui('M'),
       .shots = {"Marchant.Cliente"},
       .also = {"TF_DistribuicaoMarchantDetalhePeso"}},
      // The first load list weighed 1000 kg over its band: the weighing check and the supervisor's login.
      {.form = "TF_VerificaPeso",
       .library = "faturel",
       .entry = "executa_faturamento",
       .script = "form TF_Faturamento\nselect combo_empresas = (01) Korva Demonstração Ltda\n"
                  "check cbAptosFaturar on\ngrid cxGrid1DBTableView1 mark 1\nclick b_faturar\n"
                  "form TF_VerificaPeso\nclick btnLiberarDivergencia\nform TF_Verifica_Senha\nclose\n"
                  "form TF_VerificaPeso\nclose\nform TF_Faturamento\nclose\n",
       .sql = {"UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100",
               "UPDATE korva_ven.parametros SET desabilitar_pesagem_balancao = 0, peso_maximo_balancao = 300, "
                "peso_minimo_balancao = 200 WHERE codigo_empresa = 1",
               "INSERT INTO korva_pec.categoria_pesagem (id_categoria_pesagem, descricao) VALUES (2, 'Expedição "
                "matriz')",
               "INSERT INTO korva_pec.pesagem (id_pesagem, placa, peso_bruto, tara, peso_liquido, data_criacao, "
                "id_categoria_pesagem) VALUES (7, 'ABC1D23', 21000, 20000, 1000, SYSDATE, 2)",
               "UPDATE korva_ven.romaneio SET id_pesagem = 7 WHERE sequencial_romaneio = 1"},
       .also = {"TF_Verifica_Senha"}},
      // A tax line added to a new manual note of Mercado Bom Preço.
      {.form = "TF_Nota_Avulsa_Detalhe_Tributacao",
       .library = "faturel",
       .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                  "type DBEdit17 = 2\npage PageControl1 = Tributação\nclick B_Adiciona_Trib\n"
                  "form TF_Nota_Avulsa_Detalhe_Tributacao\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa_Detalhe\nclose\n"
                  "form TF_Nota_Avulsa\nclose\n"},
      // A new payable typed up to its supplier, the meat packer, and each page of it.
      {.form = "TF_Titulo_Pagar_Detalhe",
       .library = "faturel",
       .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\nclick B_Novo\nform TF_Titulo_Pagar_Detalhe\nshot Pagar.Novo\n"
                  "type DBEdit15 = DUP\ntype DBEdit1 = NF-901\nshot Pagar.Numero\ntype DBEdit2 = 61\n"
                  "shot Pagar.Fornecedor\npage PageControl1 = Distribuição Financeira\nshot Pagar.Distribuicao\n"
                  "page PageControl1 = Favorecido\nshot Pagar.Favorecido\n"
                  "page PageControl1 = Modalidade Pagamento\nshot Pagar.Modalidade\n"
                  "page PageControl1 = Histórico Pagamento\nshot Pagar.Historico\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar\nclose\n",
       .state = "Fornecedor",
       .shots = {"Pagar.Novo", "Pagar.Numero", "Pagar.Fornecedor", "Pagar.Distribuicao", "Pagar.Favorecido", "Pagar.Modalidade", "Pagar.Historico"},
       .still = {{"Pagar.Numero", "Pagar.Fornecedor"}}},
      // A payable's new payment modality on each paying bank's page (the banks registered for electronic payments).
      {.form = "TF_Titulo_Pagar_Detalhe_Modalidade",
       .library = "faturel",
       .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\ngrid DBGrid1 row 1\nclick B_Altera\nform TF_Titulo_Pagar_Detalhe\n"
                  "page PageControl1 = Modalidade Pagamento\nclick b_AdicionaModalidade\n"
                  "form TF_Titulo_Pagar_Detalhe_Modalidade\nshot Modalidade.Novo\ntype DBEdit2 = 1\n"
                  "shot Modalidade.BancoBrasil\ntype DBEdit2 = 756\nshot Modalidade.Sicoob\ntype DBEdit2 = 237\n"
                  "shot Modalidade.Bradesco\ntype DBEdit2 = 33\nshot Modalidade.Santander\ntype DBEdit2 = 356\n"
                  "shot Modalidade.BancoReal\ntype DBEdit2 = 341\nshot Modalidade.Itau\ntype DBEdit2 = 399\n"
                  "shot Modalidade.HSBC\ntype DBEdit2 = 745\nshot Modalidade.Citibank\ntype DBEdit2 = 41\n"
                  "shot Modalidade.Banrisul\ntype DBEdit2 = 422\nshot Modalidade.Safra\ntype DBEdit2 = 409\n"
                  "shot Modalidade.Unibanco\ntype DBEdit2 = 637\nshot Modalidade.Sofisa\ntype DBEdit2 = 341\n"
                  "select dbFormaLancamentoItau = PIX TRANSFERÊNCIA\nshot Modalidade.ItauPix\ntype DBEdit2 = 1\n"
                  "select dbFormaLancamento = Pagamento de Títulos de outros Bancos\ntype dbtCodBancoFornBB = 1\n"
                  "type dbtTipoCodBarBB = 1\nselect rgTipoLayoutBB = Linha Digitável\n"
                  "type edtCodBarBB = 00190000090123456700400000011171115000000050000\n"
                  "shot Modalidade.BancoBrasilBoleto\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar_Detalhe\nclose\n"
                  "form TF_Titulo_Pagar\nclose\n",
       .sql = {"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                "codigo_empresa_local, codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, "
                "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, "
                "situacao_aprovacao, valor_carteira) VALUES (900, 1, 1, 61, 'NF-900', 1, 'D', TRUNC(SYSDATE), "
                "TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)",
               "UPDATE korva_fin.banco SET remessa_pagamento_eletronico = 'PAGFOR', leiaute_pagfor = CASE "
                "codigo_banco WHEN 237 THEN 'PAGFOR' ELSE 'CNAB 240' END WHERE codigo_banco IN (237, 33, 356)",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (341, 'Itaú Unibanco', 'PAGFOR', 'CNAB 240')",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (399, 'HSBC', 'PAGFOR', 'CNAB 240')",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (745, 'Citibank', 'PAGFOR', 'CNAB 240')",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (41, 'Banrisul', 'PAGFOR', 'CNAB 240')",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (422, 'Safra', 'PAGFOR', 'CNAB 240')",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (409, 'Unibanco', 'PAGFOR', 'CNAB 240')",
               "INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
                "VALUES (637, 'Sofisa', 'PAGFOR', 'CNAB 240')"},
       .state = "Bancos",
       .shots = {"Modalidade.Novo", "Modalidade.BancoBrasil", "Modalidade.Sicoob", "Modalidade.Bradesco", "Modalidade.Santander", "Modalidade.BancoReal", "Modalidade.Itau", "Modalidade.HSBC", "Modalidade.Citibank", "Modalidade.Banrisul", "Modalidade.Safra", "Modalidade.Unibanco", "Modalidade.Sofisa", "Modalidade.ItauPix", "Modalidade.BancoBrasilBoleto"},
       .scrolls = true},
      // The same modality paid through Bradesco's CNAB 240 layout.
      {.form = "TF_Titulo_Pagar_Detalhe_Modalidade",
       .library = "faturel",
       .entry = "ex_titulo_pagar",
       .script = "form TF_Titulo_Pagar\ngrid DBGrid1 row 1\nclick B_Altera\nform TF_Titulo_Pagar_Detalhe\n"
                  "page PageControl1 = Modalidade Pagamento\nclick b_AdicionaModalidade\n"
                  "form TF_Titulo_Pagar_Detalhe_Modalidade\ntype DBEdit2 = 237\nshot Modalidade.BradescoCnab240\n"
                  "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Titulo_Pagar_Detalhe\n"
                  "close\nform TF_Titulo_Pagar\nclose\n",
       .sql = {"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                "codigo_empresa_local, codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, "
                "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, "
                "situacao_aprovacao, valor_carteira) VALUES (900, 1, 1, 61, 'NF-900', 1, 'D', TRUNC(SYSDATE), "
                "TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)",
               "UPDATE korva_fin.banco SET remessa_pagamento_eletronico = 'PAGFOR', leiaute_pagfor = 'CNAB 240' "
                "WHERE codigo_banco = 237"},
       .state = "BradescoCnab240",
       .shots = {"Modalidade.BradescoCnab240"},
       .scrolls = true},
      // A note typed by hand, before and after its category, its supplier and its figures.
      {.form = "TF_Nota_Entrada_Detalhe_Novo",
       .library = "faturel",
       .entry = "ex_nota_entrada",
       .script = "modal TF_Consulta_Divergencia_Detalhe_Novo OK\nform TF_Nota_Entrada_Novo\nclick B_Novo\n"
                  "form TF_Nota_Entrada_Detalhe_Novo\nshot Entrada.Novo\ntype DBEdit28 = 2\n"
                  "shot Entrada.Categoria\ntype DBEdit1 = 62\nshot Entrada.Fornecedor\n"
                  "type DBEditNotaEntrada = 1534\ntype DBEdit7 = 200\nshot Entrada.Valor\nclose\n"
                  "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Entrada_Novo\nclose\n",
       .state = "Digitada",
       .shots = {"Entrada.Novo", "Entrada.Categoria", "Entrada.Fornecedor", "Entrada.Valor"},
       .still = {{"Entrada.Categoria", "Entrada.Fornecedor"}, {"Entrada.Fornecedor", "Entrada.Valor"}},
       .scrolls = true},
      // The first invoiced note's first item, in its editor.
      {.form = "TF_NotasFiscaisFaturamentoItensDetalhe", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = "form TF_NotasFiscais\ncheck CkbEmEmissao on\ncheck CkbEmitidas on\nclick B_Localiza\n"
                 "grid DBGrid1 row 1\nclick B_Altera\nform TF_NotasFiscaisDetalhe\npage PageControl1 = Itens\n"
                 "click b_ModificaItemFaturamento\nform TF_NotasFiscaisFaturamentoItensDetalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_NotasFiscaisDetalhe\nclose\nform TF_NotasFiscais\nclose\n",
       .invoiceFirst = true, .scrolls = true},
      // A new credit limit request.
      {.form = "TF_Solicita_Alteracao_Limite_Credito_Detalhe", .library = "faturel",
       .entry = "ex_solicita_alteracao_limite_credito",
       .script = "form TF_Solicita_Alteracao_Limite_Credito\nclick B_Novo\n"
                 "form TF_Solicita_Alteracao_Limite_Credito_Detalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Solicita_Alteracao_Limite_Credito\n"
                 "close\n"},
      // A receivable of Mercado Bom Preço received by post-dated cheque: the cheque's detail.
      {.form = "TF_Recebimento_Titulo_Cheque_Detalhe", .library = "faturel", .entry = "ex_recebimento_titulo",
       .script = std::string(kChequeDetalhe) +
                 "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Recebimento_Titulo_Cheque\n"
                 "close\nform TF_Recebimento_Titulo\nclose\n",
       .sql = {kTituloCheque}},
      // A new related document of a note typed by hand, of a category that relates documents.
      {.form = "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = EditorDaNotaDigitada("page PageControl1 = Documentos Relacionados\nclick b_addDocumentosRelacionados\n",
                                      "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
       .sql = {"UPDATE korva_mat.categoria_nota_entrada SET relacionar_documentos = 1 "
               "WHERE sequencial_categoria_entrada = 2"}},
      // The title species search of a receipt's cheque.
      {.form = "TF_PesquisaGlobal", .library = "faturel", .entry = "ex_recebimento_titulo",
       .script = std::string(kChequeDetalhe) +
                 "click B_Especie\nform TF_PesquisaGlobal\nclose\nform TF_Recebimento_Titulo_Cheque_Detalhe\n"
                 "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Recebimento_Titulo_Cheque\n"
                 "close\nform TF_Recebimento_Titulo\nclose\n",
       .sql = {kTituloCheque}},
      // A new tax line of the first invoiced note, at a company that keeps its notes' tax lines by
      // hand (one that issues no NF-e).
      {.form = "TF_NotasFiscaisTributacaoDetalhe", .library = "notarel", .entry = "Ex_F_NotasFiscais",
       .script = "form TF_NotasFiscais\ncheck CkbEmEmissao on\ncheck CkbEmitidas on\nclick B_Localiza\n"
                 "grid DBGrid1 row 1\nclick B_Altera\nform TF_NotasFiscaisDetalhe\npage PageControl1 = Valores\n"
                 "click b_AdicionaTributacao\nform TF_NotasFiscaisTributacaoDetalhe\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_NotasFiscaisDetalhe\nclose\nform TF_NotasFiscais\nclose\n",
       .invoiceFirst = true, .afterInvoice = {"UPDATE korva_ven.parametros SET utiliza_nfe = 0"}},
      // The documents a new manual note of Mercado Bom Preço refers to, of a category that refers to
      // NF-e.
      {.form = "TF_Nota_Avulsa_Detalhe_Documentos_Referenciados", .library = "faturel", .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                 "type DBEdit17 = 2\npage PageControl1 = Documentos Referenciados\n"
                 "click bAdicionaDocumentosReferenciados\nform TF_Nota_Avulsa_Detalhe_Documentos_Referenciados\n"
                 "close\nform TF_Nota_Avulsa_Detalhe\nclose\nform TF_Nota_Avulsa\nclose\n",
       .sql = {"UPDATE korva_ven.categoria_pedido SET informar_ref_nfe = 1 WHERE sequencial_categoria_pedido = 2"}},
      // A new cost object line of the first item of a note typed by hand, of a category that splits
      // its items over cost objects.
      {.form = "TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = std::string(kNotaEntradaDigitada) +
                 "click b_AdicionaItem\nform TF_Nota_Entrada_Detalhe_Item_Novo\n"
                 "type CODIGO_MATERIAL = 202\ntype CODIGO_ALMOXARIFADO = 1\ntype DBEdit18 = 1556\n"
                 "page PageControl1 = Distribuição Financeira\nclick b_add_obj_custo_empenho\n"
                 "form TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo\nclose\n"
                 "message No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Entrada_Detalhe_Item_Novo\nclose\n"
                 "form TF_Nota_Entrada_Detalhe_Novo\nclose\nform TF_Nota_Entrada_Novo\nclose\n",
       .sql = {"UPDATE korva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 "
               "WHERE sequencial_categoria_entrada = 2"}},
      // The cheque case's receivable converted into a promissory note: the new receivable's detail.
      {.form = "TF_Recebimento_Titulo_Conversao_Detalhe", .library = "faturel", .entry = "ex_recebimento_titulo",
       .script = "form TF_Recebimento_Titulo\ntype Edit1 = 10000\ntype Edit3 = 4\nkey Edit3 Tab\nclick b_baixar\n"
                 "form TF_Recebimento_Titulo_Conversao\nclick b_adiciona\nform TF_Recebimento_Titulo_Conversao_Detalhe\n"
                 "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Recebimento_Titulo_Conversao\n"
                 "close\nform TF_Recebimento_Titulo\nclose\n",
       .sql = {kTituloCheque}},
      // A new other tax and a new cost line of a note typed by hand.
      {.form = "TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = EditorDaNotaDigitada("page PageControl1 = Impostos\nclick b_add_tributacao\n",
                                      "TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"),
       .sql = {"UPDATE korva_mat.categoria_nota_entrada SET conta_debito = 1 WHERE sequencial_categoria_entrada = 2"}},
      {.form = "TF_Nota_Entrada_Detalhe_Custo_Novo", .library = "faturel", .entry = "ex_nota_entrada",
       .script = EditorDaNotaDigitada("page PageControl1 = Financeiro\nclick b_AdicionaCusto\n",
                                      "TF_Nota_Entrada_Detalhe_Custo_Novo"),
       .sql = {"UPDATE korva.config_korva SET data_sistema_custo_ne = TRUNC(SYSDATE) - 30"}},
      // A new manual note's first item, before and after its product is typed, on each tax page.
      {.form = "TF_Nota_Avulsa_Detalhe_Item",
       .library = "faturel",
       .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                  "type DBEdit17 = 2\npage PageControl1 = Itens\nclick b_add_item\n"
                  "form TF_Nota_Avulsa_Detalhe_Item\nshot AvulsaItem.Novo\ntype DBEdit9 = 1002\n"
                  "shot AvulsaItem.Produto\npage PageControlImpostos = ICMS ST\nshot AvulsaItem.ICMSST\n"
                  "page PageControlImpostos = IPI\nshot AvulsaItem.IPI\npage PageControlImpostos = PIS/COFINS\n"
                  "shot AvulsaItem.PISCOFINS\npage PageControlImpostos = Outros Impostos\nshot AvulsaItem.Outros\n"
                  "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa_Detalhe\n"
                  "close\nform TF_Nota_Avulsa\nclose\n",
       .state = "Produto",
       .shots = {"AvulsaItem.Novo", "AvulsaItem.Produto", "AvulsaItem.ICMSST", "AvulsaItem.IPI", "AvulsaItem.PISCOFINS", "AvulsaItem.Outros"},
       .still = {{"AvulsaItem.Novo", "AvulsaItem.Produto"}}},
      // The same item given a single-phase ICMS situation, which names the rate, the base and the
      // value by other captions: nothing else on the page moves.
      {.form = "TF_Nota_Avulsa_Detalhe_Item",
       .library = "faturel",
       .entry = "ex_nota_avulsa",
       .script = "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                  "type DBEdit17 = 2\npage PageControl1 = Itens\nclick b_add_item\n"
                  "form TF_Nota_Avulsa_Detalhe_Item\ntype DBEdit9 = 1002\ntype DBEdit25 = 000\n"
                  "shot AvulsaItem.Tributado\ntype DBEdit25 = 061\nshot AvulsaItem.Monofasico\n"
                  "close\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa_Detalhe\n"
                  "close\nform TF_Nota_Avulsa\nclose\n",
       .sql = {"INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
               "codigo_tipo_tributacao) VALUES (61, 'COBRADO ANTERIORMENTE POR ICMS MONOFÁSICO', 1)"},
       .state = "Monofasico",
       .shots = {"AvulsaItem.Tributado", "AvulsaItem.Monofasico"},
       .still = {{"AvulsaItem.Tributado", "AvulsaItem.Monofasico"}},
       .texts = {{"Label90", "Base ICMS Monofásico"}}},

  };
  return forms;
}

}  // namespace korva::test
