// The invoicing run's steps around the notes: export files of invoiced orders, the retained
// ICMS-ST cover, the boleto typed lines through the boleto form, the receivables numbered after
// their notes, the butcher notes and the stock reclassification posted to the webhooks API.
#include "faturamento_fixture.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida_produto.h"
#include "invoicing/faturamento/f_mensagem_nosso_numero.h"
#include "invoicing/faturamento/servicos_boleto.h"
#include "edoc/boleto/cobrebemx.h"
#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "platform/os/shell.h"
#include "platform/sql/server_objects.h"
#include "support/fakes/http_fake.h"

namespace korva::test {
namespace {

constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";

class EtapasTest : public FaturamentoFixture {
 protected:
  EtapasTest() {
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf) "
            "VALUES (100, 500, 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 'SP')");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social) "
            "VALUES (500, 77, 'Açougue São João Ltda')");
  }
  // A ready load list whose orders are the customer's, each with one item of 10 × 15,00.
  void RomaneioDoCliente(int romaneio, const std::string& situacoes = "A") {
    Romaneio({.romaneio = romaneio}, situacoes);
    Execute("UPDATE korva_ven.pedido SET codigo_cliente = 100 WHERE sequencial_romaneio = " + std::to_string(romaneio));
    Execute("UPDATE korva_ven.item_pedido SET valor_unitario = 15, quantidade = 10");
  }
  void Fatura(int romaneio) {
    Mostra();
    TodosEstados();
    Marca({romaneio});
    form_->b_faturar->Click();
  }
};

TEST_F(EtapasTest, ArquivosDeExportacaoDosPedidosFaturadosENaoEnviadosApagados) {
  Execute("INSERT INTO korva_ven.arquivo_faturamento (id_arquivo_faturamento, descricao, comando) "
          "VALUES (1, 'EDI', 'ex_exportacao_inexistente')");
  Execute("UPDATE korva_fin.cliente SET id_arquivo_faturamento = 1");
  RomaneioDoCliente(1, "FFA");  // two orders invoiced before, one to invoice
  Execute("INSERT INTO korva_ven.envio_arquivo_faturamento (id_envio_arquivo_faturamento, sequencial_pedido, "
          "situacao_envio) VALUES (1, 100, 0)");
  Execute("INSERT INTO korva_ven.envio_arquivo_faturamento (id_envio_arquivo_faturamento, sequencial_pedido, "
          "situacao_envio) VALUES (2, 101, 1)");
  // A name of no routine is reported per order and the run goes on.
  driver_.ExpectMessage("Não foi possível gerar os arquivos de Exportação de Pedido!", mrOk)
      .ExpectMessage("Não foi possível gerar os arquivos de Exportação de Pedido!", mrOk)
      .ExpectMessage(kConfirma, mrYes)
      .ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.envio_arquivo_faturamento"), 1);  // the sent one stays

  // A routine that fails ends the loop; its message is shown and the run still goes on.
  auto& rotinas = invoicing::RotinasExportacao();
  const auto original = rotinas.resolveArquivoFaturamento;
  static std::vector<std::string> chamadas;
  chamadas.clear();
  rotinas.resolveArquivoFaturamento = [](const std::string& comando) -> TProcArquivoFaturamento {
    chamadas.push_back(comando);
    return [](data::Query* pedido) {
      EXPECT_EQ(pedido->FieldByName("SITUACAO_NOTA").AsString(), "D");
      EXPECT_EQ(pedido->FieldByName("GERA_LOG").AsInteger(), 1);
      EXPECT_FALSE(pedido->FieldByName("DIRETORIO").AsString().empty());
      throw Exception("Falha ao gravar o arquivo do pedido " + pedido->FieldByName("SEQUENCIAL_PEDIDO").AsString());
    };
  };
  RomaneioDoCliente(2, "FA");
  driver_.ExpectMessage("Falha ao gravar o arquivo do pedido 103", mrOk)
      .ExpectMessage(kConfirma, mrNo);
  form_->b_DesmarcarTodos->Click();
  Fatura(2);
  rotinas.resolveArquivoFaturamento = original;
  EXPECT_EQ(chamadas, (std::vector<std::string>{"ex_exportacao_inexistente"}));
}

TEST_F(EtapasTest, IcmsStRetidoSemCoberturaPerguntaEGravaALogDeAuditoria) {
  Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 3)");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (40, 'Picanha')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_grupo_icms) "
          "VALUES (4, 'P4', 'Picanha', 40, 8)");
  Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
          "codigo_situacao_tributaria, calcula_icmsst_retido_ant) VALUES (8, 3, 1, '060', 1)");
  RomaneioDoCliente(1);
  Execute("UPDATE korva_ven.item_pedido SET sequencial_produto = 4");
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (1, 1)");
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "quantidade, valor_icms_st_retido, base_calculo_icms_st_retido) VALUES (1, 1, 40, 6, 10, 100)");
  const std::string pergunta =
      "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, porém não foi "
      "encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?";
  driver_.ExpectMessage(pergunta, mrNo);
  Fatura(1);  // 6 bought with ICMS-ST, 10 to sell
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.log_korva"), 0);

  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "quantidade, valor_icms_st_retido, base_calculo_icms_st_retido) VALUES (2, 1, 40, 4, 10, 100)");
  // With "<Todas>" the stock of company 0 is looked up: none.
  Mostra();
  TodosEstados();
  form_->combo_empresas->SetKeyValue(Variant(0));
  Marca({1});
  driver_.ExpectMessage(pergunta, mrYes).ExpectMessage(kConfirma, mrNo);
  form_->b_faturar->Click();
  EXPECT_EQ(Scalar("SELECT observacao FROM korva.log_korva").AsString(),
            "SEQUENCIAL_ROMANEIO 1 - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
            "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada.");
  EXPECT_EQ(Scalar("SELECT form || ' ' || action FROM korva.log_korva").AsString(), "F_Faturamento Insert");

  // Company 1 now covers the 10.
  form_->combo_empresas->SetKeyValue(Variant(1));
  driver_.ExpectMessage(kConfirma, mrNo);
  form_->b_DesmarcarTodos->Click();
  Marca({1});
  form_->b_faturar->Click();
}

TEST_F(EtapasTest, TitulosRecebemONumeroDaNotaSalvoComArquivoTextoOuSemAmbienteNfe) {
  Execute("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1");
  RomaneioDoCliente(1, "AA");
  Romaneio({.romaneio = 2, .mestre = 1});
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  // An NF-e text file written for the first note (by the server, as it invoices) keeps its
  // receivable's number, here one the server gave after the order.
  auto& registro = sql::ServerObjects::Instance();
  const sql::ServerProcedure original = *registro.FindProcedure("KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO");
  sql::ServerProcedure comArquivo = original;
  comArquivo.run = [original](sql::Connection& connection, std::vector<Variant>& args) {
    original.run(connection, args);
    const std::string doPedido = "WHERE sequencial_titulo_receber IN (SELECT sequencial_titulo_receber FROM "
                                 "korva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = ";
    connection.Execute("INSERT INTO korva_mat.arquivo_texto_nfe (id_arquivo_texto_nfe, sequencial_nota_saida) "
                       "SELECT 1, sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = 100 "
                       "AND NOT EXISTS (SELECT 1 FROM korva_mat.arquivo_texto_nfe)");
    connection.Execute("UPDATE korva_fin.titulo_receber SET numero_titulo = '100-1' " + doPedido + "100)");
    connection.Execute("UPDATE korva_fin.titulo_receber SET valor_icmsst_antecipado = valor " + doPedido + "101)");
  };
  registro.RegisterProcedure(comArquivo);
  Fatura(1);
  registro.RegisterProcedure(original);

  std::map<std::string, std::string> numeros;
  data::Query titulos;
  titulos.SQL.SetText("SELECT p.sequencial_pedido, t.numero_titulo, n.nota_saida FROM korva_fin.titulo_receber t, "
                      "korva_fin.relacionamento_titulo_receber r, korva_ven.pedido p, korva_mat.nota_saida n "
                      "WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND p.sequencial_pedido = "
                      "r.sequencial_pedido AND n.sequencial_nota_saida = r.sequencial_nota_saida");
  titulos.Open();
  for (; !titulos.Eof(); titulos.Next())
    numeros[titulos.FieldByName("SEQUENCIAL_PEDIDO").AsString()] =
        titulos.FieldByName("NUMERO_TITULO").AsString() + " (nota " + titulos.FieldByName("NOTA_SAIDA").AsString() + ")";
  EXPECT_EQ(numeros, (std::map<std::string, std::string>{{"100", "100-1 (nota 1)"},
                                                         {"101", "ICMS Antecipado / 2-1 (nota 2)"},
                                                         {"102", "3-1 (nota 3)"}}));  // the child's too
  // An order without a payment condition is paid in cash: its receivable falls due on the day.
  EXPECT_EQ(Scalar("SELECT data_vencimento - data_emissao FROM korva_fin.titulo_receber WHERE numero_titulo = '3-1'")
                .AsInteger(),
            0);
  EXPECT_EQ(Scalar("SELECT valor FROM korva_fin.titulo_receber WHERE numero_titulo = '3-1'").AsDouble(), 0);
  EXPECT_EQ(Scalar("SELECT valor FROM korva_fin.titulo_receber WHERE numero_titulo = '100-1'").AsDouble(), 150);
}

// Without the renumbering of a company in production, the receivable keeps the number the
// invoicing gave it: its note's, not its order's.
TEST_F(EtapasTest, SemAmbienteNfeOsTitulosGuardamONumeroDaNota) {
  RomaneioDoCliente(1);
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_EQ(Scalar("SELECT s.nota_saida || ' ' || t.numero_titulo FROM korva_fin.titulo_receber t, "
                   "korva_mat.nota_saida s WHERE s.sequencial_nota_saida = t.sequencial_nota_saida")
                .AsString(),
            "1 1-1");
}

class MarchantTest : public EtapasTest {
 protected:
  MarchantTest() {
    Execute("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 1");
    // Agent 9 is the customer's own entity with a commission of composition 'R': a butcher order.
    Execute("INSERT INTO korva_ven.representante (codigo_representante, id_entidade) VALUES (9, 100)");
    Execute("INSERT INTO korva_ven.tipo_comissao (id_tipo_comissao, composicao) VALUES (3, 'R')");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (200, 600, 'Bar do Zé')");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (201, 601, 'Casa de Carnes')");
    RomaneioDoCliente(1);
    Execute("UPDATE korva_ven.pedido SET codigo_representante = 9, id_tipo_comissao = 3");
    // The product the pieces are distributed of, which each customer's note carries.
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, '1', 'Picanha')");
    Distribuicao(1, 200, 4, 20);
    Distribuicao(2, 201, 6, 21);
  }
  void Distribuicao(int id, int cliente, double quantidade, double preco) {
    Execute("INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, sequencial_pedido, codigo_cliente) "
            "VALUES (" + std::to_string(id) + ", 100, " + std::to_string(cliente) + ")");
    Execute("INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, "
            "sequencial_produto, quantidade, valor_unitario) VALUES (" + std::to_string(id) + ", " +
            std::to_string(id) + ", 1, " + std::to_string(quantidade) + ", " + std::to_string(preco) + ")");
  }
};

TEST_F(MarchantTest, DistribuicaoPorContagemGeraAsNotasDosClientesENumeraOsTitulos) {
  Execute("UPDATE korva_ven.parametros SET distribuicao_marchant = 'A'");
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_TRUE(form_->distribuido);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_cliente IN (200, 201)"), 2);
  // The order's note (the lowest number, 1) numbers every receivable of the order and its payables.
  data::Query titulos;
  titulos.SQL.SetText("SELECT numero_titulo, valor FROM korva_fin.titulo_receber ORDER BY sequencial_titulo_receber");
  titulos.Open();
  std::vector<std::string> receber;
  for (; !titulos.Eof(); titulos.Next())
    receber.push_back(titulos.FieldByName("NUMERO_TITULO").AsString() + " " + titulos.FieldByName("VALOR").AsString());
  EXPECT_EQ(receber, (std::vector<std::string>{"1-1 150", "1-1 80", "1-2 126"}));
  data::Query pagar;
  pagar.SQL.SetText("SELECT numero_titulo FROM korva_fin.titulo_pagar ORDER BY sequencial_titulo_pagar");
  pagar.Open();
  std::vector<std::string> numerosPagar;
  for (; !pagar.Eof(); pagar.Next()) numerosPagar.push_back(pagar.FieldByName("NUMERO_TITULO").AsString());
  EXPECT_EQ(numerosPagar, (std::vector<std::string>{"MAR1-1", "MAR1-2"}));
}

TEST_F(MarchantTest, OutroModoPerguntaEADistribuicaoManualDesfazOFaturamento) {
  Execute("UPDATE korva_ven.parametros SET distribuicao_marchant = 'M'");
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage("Deseja distribuir?", mrNo).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_FALSE(form_->distribuido);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);

  Execute("DELETE FROM korva_mat.nota_saida");
  Execute("DELETE FROM korva_fin.titulo_receber");
  Execute("UPDATE korva_ven.pedido SET situacao = 'A'");
  // Yes opens the hand-built notes on the load list; leaving them without a note with items
  // undoes the load list's invoicing.
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage("Deseja distribuir?", mrYes);
  int distribuicoes = 0;
  driver_.OnShowModal<invoicing::TF_Gera_Nota_Saida>([&](invoicing::TF_Gera_Nota_Saida& gera) {
    ++distribuicoes;
    EXPECT_TRUE(form_->distribuido);
    gera.B_Sair->Click();
  });
  driver_.ExpectMessage("Deseja Sair?", mrYes).ExpectMessage(kConcluido, mrOk);
  form_->b_DesmarcarTodos->Click();
  Fatura(1);
  EXPECT_EQ(distribuicoes, 1);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'F'"), 0);
}

// The run's notes are committed before the hand-built notes' screen opens, and no transaction is
// held while it is open (every other clerk's write would wait for it): a note made there is
// committed as it is made, seen at once by another session.
TEST_F(MarchantTest, UmaNotaFeitaAMaoNoFaturamentoEGravadaAoSerFeitaSemTravarOsOutros) {
  Execute("UPDATE korva_ven.parametros SET distribuicao_marchant = 'M'");
  Execute("UPDATE korva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 1");
  // The hand-built note's product and its ICMS group; the order's item, two pieces more expedited
  // than invoiced, with two free lots.
  Execute("UPDATE korva_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 100");
  Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 'SE')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
          "sequencial_grupo_icms) VALUES (5, 'P5', 'Picanha', 'UN', 3)");
  Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
          "codigo_situacao_tributaria, codigo_natureza_operacao, aliquota) VALUES (3, 'SE', 1, '000', 5101, 12)");
  Execute("UPDATE korva_ven.item_pedido SET sequencial_produto = 5, quantidade_expedido = 12, tipo_unidade_medida = 'U'");
  Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem, "
          "distribuido) SELECT sequencial_item_pedido * 10 + n, sequencial_item_pedido, 10, 1, 0 "
          "FROM korva_ven.item_pedido, (SELECT 1 n FROM dual UNION ALL SELECT 2 FROM dual)");
  Execute("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 0)");
  data::Database outra("Outra_Base");
  outra.Open(db_.Path());
  const auto notasVistasPorOutro = [&outra] {
    data::Query q;
    q.SetDatabase(&outra);
    q.SQL.SetText("SELECT COUNT(*) FROM korva_mat.nota_saida");
    q.Open();
    return q.Fields(0).AsInteger();
  };

  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage("Deseja distribuir?", mrYes);
  int itens = 0;
  driver_.OnShowModal<invoicing::TF_Gera_Nota_Saida>([&](invoicing::TF_Gera_Nota_Saida& gera) {
    driver_.OnShowModal<invoicing::TF_Gera_Nota_Saida_Produto>([](invoicing::TF_Gera_Nota_Saida_Produto& produto) {
      produto.TypeText(produto.DBEdit1, "P5");
      produto.TypeText(produto.DBEdit2, "2");
      produto.B_Grava->Click();
    });
    driver_.ExpectMessage("Já existe Nota para o cliente nesta data! Deseja continuar?", mrYes);
    gera.b_gerar_nota->Click();
    itens = Count("SELECT COUNT(*) FROM korva_ven.item_saida_produto");
    EXPECT_FALSE(db_.Database().InTransaction());
    EXPECT_EQ(notasVistasPorOutro(), 2);
    driver_.ExpectMessage("Deseja Sair?", mrYes);
    gera.B_Sair->Click();
    driver_.ExpectMessage(kConcluido, mrOk);
  });
  Fatura(1);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // The run's note and the hand-built one, each with its item.
  EXPECT_EQ(itens, 2);
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_EQ(notasVistasPorOutro(), 2);
}

TEST_F(EtapasTest, ReclassificacaoDeEstoquePostadaNoWebHooksOuOFaturamentoDesfeito) {
  HttpFake webhooks;
  webhooks.On("POST", "/reclassificacao", FakeReply::Json(R"({"status":"OK","message":""})"));
  Execute("INSERT INTO korva_fis.tipo_item_efd (codigo_tipo_item_efd, descricao) VALUES ('00', 'Revenda')");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_tipo_item_efd) VALUES (40, 'Boi', '00')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
          "VALUES (4, 'P4', 'Boi', 40)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (5, 'P5', 'Picanha')");
  Execute("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada) VALUES (3)");
  Execute("INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, codigo_material, "
          "codigo_tipo_item_efd, id_lote_entrada) VALUES (7, 4, 40, '00', 3)");
  RomaneioDoCliente(1);
  RomaneioDoCliente(2);
  RomaneioDoCliente(3);
  Execute("UPDATE korva_ven.item_pedido SET seq_conta_corrente_entrada = 7");
  Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
          "peso, codigo_almoxarifado) SELECT sequencial_item_pedido, sequencial_item_pedido, 5, 12.5, 1 "
          "FROM korva_ven.item_pedido");
  // Without the webhooks resource the step is not needed.
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);
  EXPECT_EQ(webhooks.RequestCount(), 0u);

  Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'QuorivelWebhooks', '" +
          webhooks.BaseUrl() + "')");
  Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
          "stored_procedure) VALUES (1, 1, 'Reclassificacao', 'reclassificacao')");
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  form_->b_DesmarcarTodos->Click();
  Fatura(2);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);
  ASSERT_EQ(webhooks.RequestCount(), 1u);
  EXPECT_NE(webhooks.LastRequest().body.find(R"("operacao":"insert","id_integracao":2,)"), std::string::npos);
  EXPECT_NE(webhooks.LastRequest().body.find(R"("documento":"ROM2")"), std::string::npos);
  // The log row was written as the run's transaction ended, committed by itself.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.integracao_log WHERE chave = '2'"), 1);

  webhooks.On("POST", "/reclassificacao", FakeReply::Json(R"({"status":"Erro","message":"Estoque fechado"})"));
  driver_.ExpectMessage(kConfirma, mrYes);
  form_->b_DesmarcarTodos->Click();
  Fatura(3);
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_EQ(erros_.messages[0], "Erro ao comunicar com o WebHooks \rEstoque fechado");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);
}

class LinhaDigitavelTest : public EtapasTest {
 protected:
  LinhaDigitavelTest() {
    invoicing::RegistraServicosBoleto();
    Execute("UPDATE korva_ven.parametros SET incluir_linha_digitavel_danfe = 1 WHERE codigo_empresa = 1");
    Execute("UPDATE korva.config_korva SET calculo_mora = 'METODO_V', calculo_multa = 'METODO_A'");
    Execute("INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, imprime_comprovante_entrega) "
            "VALUES (1, 0, 0)");
    Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, "
            "tipo_numeracao_boleto, numero_boleto) VALUES (237, 'Bradesco', 10, 'N', 'B', 100)");
    Execute("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
            "VALUES (5, 237, '1234', '5')");
    Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
            "digito_conta, nome, codigo_empresa, codigo_cedente, digito_cedente, aceite_cobranca) "
            "VALUES (10, 5, '12345', '6', 'Cobrança', 1, '1234567', '8', 'N')");
    Execute("INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) "
            "VALUES ('09', '09', 'DM', 0)");
    Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_carteira) "
            "VALUES (1, 'CO', 'Boleto', '09')");
    Execute("INSERT INTO korva_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca, "
            "codigo_empresa) VALUES (10, 1, 1)");
    RomaneioDoCliente(1);
    Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 1");
  }
  ~LinhaDigitavelTest() override { edoc::ServicosBoleto() = edoc::TServicosBoleto(); }
  // Invoices the load list, whose run is kept with a boleto left to be made: one note more, and
  // the clerk warned of the boleto once the run is committed.
  void FaturaComBoletoParaDepois(int romaneio) {
    const int notas = Count("SELECT COUNT(*) FROM korva_mat.nota_saida");
    driver_.ExpectMessage(kConfirma, mrYes)
        .ExpectMessage(kConcluido, mrOk)
        .ExpectMessageContaining("O faturamento do romaneio " + std::to_string(romaneio) +
                                     " foi concluído, mas o boleto do título ",
                                 mrOk);
    form_->b_DesmarcarTodos->Click();
    Fatura(romaneio);
    EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), notas + 1);
  }
  os::ScopedShellRecorder shell_;
};

TEST_F(LinhaDigitavelTest, BoletosDosTitulosDoRomaneioPoemALinhaDigitavelNaNota) {
  Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) "
          "VALUES (10, 1, '1')");
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_TRUE(erros_.messages.empty());
  const std::string linha = Scalar("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber").AsString();
  EXPECT_EQ(linha.substr(0, 4), "2379");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto WHERE boleto_impresso IS NOT NULL"), 1);
  EXPECT_EQ(Scalar("SELECT informacoes_complementares FROM korva_nfe.nota_fiscal").AsString(), "Linha Digitável: " + linha);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave IN (7, 9)"), 0);
  EXPECT_FALSE(db_.Database().InTransaction());
}

// A boleto that cannot be made leaves the invoicing whole: the notes and receivables are kept
// without it, and the clerk is told once the run is committed, of the title as the database then
// holds it (renumbered after its note).
TEST_F(LinhaDigitavelTest, UmBoletoQueNaoPodeSerFeitoMantemOFaturamentoEAvisaAposGravar) {
  Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) "
          "VALUES (10, 1, '1')");
  const edoc::FabricaCobreBemX componente = edoc::CriaCobreBemX();
  edoc::CriaCobreBemX() = []() -> std::unique_ptr<edoc::ICobreBemX> {
    throw Exception("O componente de boletos não está disponível.");
  };
  const struct {
    const char* caso;
    const char* conta;  // the collection account's settings
    const char* motivo;
  } casos[] = {
      // The bank's last number is the range's end: the next is past it.
      {"range used up", "nosso_numero_fim = 100", "A faixa de nosso-número do banco 237 acabou"},
      {"the account prints through the boleto component", "utiliza_cobrebemx = 1",
       "O componente de boletos não está disponível."},
  };
  driver_.OnShowModal<invoicing::TF_MensagemNossoNumero>([](invoicing::TF_MensagemNossoNumero& f) { f.Close(); });
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Execute("UPDATE korva_fin.conta_corrente SET nosso_numero_fim = NULL, utiliza_cobrebemx = 0");
    Execute(std::string("UPDATE korva_fin.conta_corrente SET ") + caso.conta);
    if (&caso != &casos[0]) {
      // Another load list of the customer for the next case.
      RomaneioDoCliente(2);
      Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 1");
    }
    const int romaneio = &caso == &casos[0] ? 1 : 2;
    FaturaComBoletoParaDepois(romaneio);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE NVL(numero_titulo_banco, '.') <> '.'"), 0);
    EXPECT_FALSE(db_.Database().InTransaction());
    // The warning names the title by the number it has in the database, and why.
    const std::string numero =
        Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = "
               "(SELECT MAX(sequencial_titulo_receber) FROM korva_fin.titulo_receber)").AsString();
    const std::string& aviso = driver_.Transcript().back();
    EXPECT_NE(aviso.find("o boleto do título " + numero + " não foi gerado:"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find(caso.motivo), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("O boleto pode ser gerado depois, pela tela de títulos a receber."), std::string::npos) << aviso;
  }
  edoc::CriaCobreBemX() = componente;
}

// The boleto component of the title's account, which notes when it prints; with `recusa`, it
// refuses to print with that message.
class ComponenteQueImprime : public edoc::ICobreBemX {
 public:
  explicit ComponenteQueImprime(std::vector<bool>& impressoes, std::string recusa = "")
      : impressoes_(impressoes), recusa_(std::move(recusa)) {}
  edoc::TCobreBemXConta& ContaCorrente() override { return conta_; }
  // Whether the run's transaction was still open when it printed.
  void ImprimeBoletosSemPreview() override {
    impressoes_.push_back(data::DatabaseByName("Data_Base").InTransaction());
    if (!recusa_.empty()) throw Exception(recusa_);
  }

 private:
  edoc::TCobreBemXConta conta_;
  std::vector<bool>& impressoes_;
  std::string recusa_;
};

// A title whose account prints through the boleto component ends the run's boletos: the invoicing
// is kept and the component's boleto printed once the run is committed, never for a run that is
// undone after it, and the clerk is told what was printed.
TEST_F(LinhaDigitavelTest, OBoletoDoComponenteEImpressoQuandoOFaturamentoEstaGravado) {
  Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) "
          "VALUES (10, 1, '1')");
  Execute("UPDATE korva_fin.conta_corrente SET utiliza_cobrebemx = 1");
  Execute("UPDATE korva_fin.banco SET codigo_empresa_banco = '1234567', digito_empresa_banco = '8'");
  Execute("UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = 'imagens'");
  const edoc::FabricaCobreBemX componente = edoc::CriaCobreBemX();
  std::vector<bool> impressoes;
  edoc::CriaCobreBemX() = [&impressoes]() -> std::unique_ptr<edoc::ICobreBemX> {
    return std::make_unique<ComponenteQueImprime>(impressoes);
  };

  // The typed lines' update fails after the boleto was made: the run is undone, nothing printed.
  auto& registro = sql::ServerObjects::Instance();
  const sql::ServerProcedure original = *registro.FindProcedure("KORVA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL");
  sql::ServerProcedure falha = original;
  falha.run = [](sql::Connection&, std::vector<Variant>&) {
    throw EDatabaseError("ORA-20001: Falha ao atualizar a linha digitável.", 20001);
  };
  registro.RegisterProcedure(falha);
  driver_.ExpectMessage(kConfirma, mrYes);
  Fatura(1);
  registro.RegisterProcedure(original);
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_NE(erros_.messages.front().find("Falha ao atualizar a linha digitável."), std::string::npos);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
  EXPECT_TRUE(impressoes.empty());
  erros_.messages.clear();

  // Committed: printed once, after the commit; the title keeps its number and nothing is stored.
  driver_.ExpectMessage(kConfirma, mrYes)
      .ExpectMessage(kConcluido, mrOk)
      .ExpectMessageContaining("O faturamento do romaneio 1 foi concluído. O boleto do título ", mrOk);
  Fatura(1);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);
  EXPECT_EQ(impressoes, std::vector<bool>{false});
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE numero_titulo_banco = '101'"), 1);
  const std::string numero = Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString();
  const std::string& aviso = driver_.Transcript().back();
  EXPECT_NE(aviso.find("O boleto do título " + numero + " foi impresso pelo componente de boletos da conta"),
            std::string::npos)
      << aviso;
  EXPECT_EQ(aviso.find("não foi gerado"), std::string::npos) << aviso;
  edoc::CriaCobreBemX() = componente;
}

// The boleto component's boleto that cannot be printed leaves the invoicing whole: without the
// images folder no bank number is drawn and the boleto is not made; a print the component refuses
// once the run is committed is told with the component's refusal.
TEST_F(LinhaDigitavelTest, UmBoletoQueOComponenteNaoImprimeMantemOFaturamentoEAvisaPorque) {
  Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) "
          "VALUES (10, 1, '1')");
  Execute("UPDATE korva_fin.conta_corrente SET utiliza_cobrebemx = 1");
  Execute("UPDATE korva_fin.banco SET codigo_empresa_banco = '1234567', digito_empresa_banco = '8'");
  const edoc::FabricaCobreBemX componente = edoc::CriaCobreBemX();
  std::vector<bool> impressoes;
  const struct {
    const char* caso;
    const char* imagens;  // the financial parameters' images folder
    const char* recusa;   // the component's refusal to print
    const char* aviso;
    const char* motivo;
    int impressoes;
    const char* numeroBanco;  // the title's bank number afterwards
  } casos[] = {
      {"no images folder", "NULL", "", " não foi gerado:",
       "É necessário informar o caminho das imagens nos Parâmetros Financeiro!", 0, "."},
      {"the component refuses to print", "'imagens'", "Não há documentos de cobrança para imprimir.",
       " não foi impresso pelo componente de boletos da conta:", "Não há documentos de cobrança para imprimir.", 1,
       "101"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const int romaneio = &caso == &casos[0] ? 1 : 2;
    if (romaneio > 1) {
      RomaneioDoCliente(romaneio);
      Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 1");
    }
    Execute(std::string("UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = ") + caso.imagens);
    impressoes.clear();
    const std::string recusa = caso.recusa;
    edoc::CriaCobreBemX() = [&impressoes, recusa]() -> std::unique_ptr<edoc::ICobreBemX> {
      return std::make_unique<ComponenteQueImprime>(impressoes, recusa);
    };
    FaturaComBoletoParaDepois(romaneio);
    EXPECT_EQ(impressoes, std::vector<bool>(static_cast<size_t>(caso.impressoes), false));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 0);
    const std::string titulo = "(SELECT MAX(sequencial_titulo_receber) FROM korva_fin.titulo_receber)";
    EXPECT_EQ(Scalar("SELECT NVL(numero_titulo_banco, '.') FROM korva_fin.titulo_receber WHERE "
                     "sequencial_titulo_receber = " + titulo).AsString(),
              caso.numeroBanco);
    const std::string numero =
        Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = " + titulo)
            .AsString();
    const std::string& aviso = driver_.Transcript().back();
    EXPECT_NE(aviso.find("o boleto do título " + numero + caso.aviso + "\r" + caso.motivo), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("O boleto pode ser gerado depois, pela tela de títulos a receber."), std::string::npos) << aviso;
  }
  edoc::CriaCobreBemX() = componente;
}

TEST_F(LinhaDigitavelTest, ContaNaoHomologadaAvisaENaoGeraBoleto) {
  driver_.ExpectMessage(kConfirma, mrYes)
      .ExpectMessageContaining("Não está homologada a impressão de boleto para a conta 12345-6", mrOk)
      .ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);
}

TEST_F(LinhaDigitavelTest, ContaComRemessaPeloBancoNaoGeraBoletoNoFaturamento) {
  Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) "
          "VALUES (10, 1, '1')");
  Execute("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PM'");
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 0);
}

}  // namespace
}  // namespace korva::test
