// The invoicing run: the checks on the marked load list and its contents, each with its
// message; the confirmed run in one transaction; the rollback of a failing server call.
#include "faturamento_fixture.h"

#include "platform/base/datetime.h"
#include "platform/sql/server_objects.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";

class FaturamentoRunTest : public FaturamentoFixture {
 protected:
  // The load list marked and invoiced through "&Faturar".
  void Fatura(int romaneio) {
    Marca({romaneio});
    form_->b_faturar->Click();
  }
  int NotasDoRomaneio(int romaneio) {
    return Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = " + std::to_string(romaneio));
  }
};

TEST_F(FaturamentoRunTest, VerificacoesDoRomaneioMarcado) {
  Romaneio({.romaneio = 1});
  Romaneio({.romaneio = 2});
  Romaneio({.romaneio = 3, .placa = ""});
  Mostra();
  TodosEstados();

  driver_.ExpectMessage("Não foi selecionado um romaneio para gerar as notas fiscais.", mrOk);
  form_->b_faturar->Click();

  Marca({1, 2});
  driver_.ExpectMessage("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais.", mrOk);
  form_->b_faturar->Click();

  form_->b_DesmarcarTodos->Click();
  driver_.ExpectMessage("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".", mrOk);
  Fatura(3);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(FaturamentoRunTest, HorarioDeSaidaObrigatorio) {
  Execute("UPDATE korva_ven.parametros SET hora_saida_faturamento = 1");
  Romaneio({.romaneio = 1});
  Execute("UPDATE korva_ven.romaneio SET horario_saida = ' 0 ', exportacao = 1");
  Mostra();
  TodosEstados();
  driver_.ExpectMessage("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".", mrOk);
  Fatura(1);

  Execute("UPDATE korva_ven.romaneio SET horario_saida = '08:00'");
  form_->B_Localiza->Click();
  driver_.ExpectMessage(
      "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\".", mrOk);
  Fatura(1);
  EXPECT_EQ(NotasDoRomaneio(1), 0);
}

TEST_F(FaturamentoRunTest, ControleDeDataDeFaturamento) {
  Execute("UPDATE korva_ven.parametros SET ativar_controle_dt_faturamento = 1");
  Romaneio({.romaneio = 1});
  Mostra();
  TodosEstados();
  form_->AdrockDateTimeEdit3_new->SetDate(EncodeDate(2026, 3, 18));
  driver_.ExpectMessage("Operação não permitida! A Data de Faturamento escolhida não foi aberta!", mrOk);
  Fatura(1);

  Execute("INSERT INTO korva_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES (1, TO_DATE('18/03/2026', 'dd/mm/yyyy'), 'F')");
  driver_.ExpectMessage("Operação não permitida! A Data de Faturamento escolhida está Fechada!", mrOk);
  Fatura(1);

  Execute("UPDATE korva_fis.controle_data_faturamento SET situacao = 'A'");
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);
  EXPECT_EQ(Scalar("SELECT TO_CHAR(data_saida, 'dd/mm/yyyy') FROM korva_mat.nota_saida").AsString(), "18/03/2026");
}

TEST_F(FaturamentoRunTest, VerificacoesDoConteudoParamAntesDaConfirmacao) {
  struct Caso {
    std::string nome;
    std::vector<std::string> preparo;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"frete sem valor",
       {"UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1",
        "UPDATE korva_ven.romaneio SET frete = 'E', codigo_modalidade_frete = 0"},
       "ATENÇÃO! Valor do Frete não informado no Romaneio."},
      {"frete não fechado",
       {"UPDATE korva_ven.parametros SET fechamento_frete_faturamento = 1",
        "UPDATE korva_ven.romaneio SET frete = 'E', valor_frete = 10, codigo_modalidade_frete = 0"},
       "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: 1"},
      {"pesagem obrigatória",
       {"UPDATE korva_ven.categoria_pedido SET obriga_conferencia_pesagem = 1"},
       "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para continuar "
       "com o faturamento!"},
      {"pesagem sem peso bruto",
       {"INSERT INTO korva_pec.pesagem (id_pesagem, placa, peso_bruto, data_criacao) "
        "VALUES (7, 'ABC1D23', 0, TO_DATE('17/03/2026', 'dd/mm/yyyy'))",
        "UPDATE korva_ven.romaneio SET id_pesagem = 7"},
       "ATENÇÃO! A Pesagem número 7 do dia 17/03/2026 não possui \"Peso Bruto\" informado!"},
      {"distribuição de marchante",
       {"UPDATE korva_ven.parametros SET distribuicao_marchant = 'A'", "UPDATE korva_ven.romaneio SET distribuir = 'C'"},
       "É necessário fazer a distribuição! "},
      {"produto exportado sem item sem leitor",
       {"INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, 'P3', 'Picanha')",
        "INSERT INTO korva_ven.item_pedido_exportacao (sequencial_pedido, sequencial_produto, quantidade) "
        "VALUES (100, 3, 12.5)"},
       "ATENÇÃO! Produto : Picanha, não encontrato para o Faturamento!"},
      {"quantidade exportada diferente",
       {"INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, 'P3', 'Picanha')",
        "INSERT INTO korva_ven.item_pedido_exportacao (sequencial_pedido, sequencial_produto, quantidade) "
        "VALUES (100, 3, 12.5)",
        "UPDATE korva_ven.item_pedido SET sequencial_produto = 3, modo_embarque = 'B', quantidade_peso = 12"},
       "ATENÇÃO! O produto: Picanha, possui a quantidade a faturar de ( 12 ) e a quantidade exportada de ( 12,5 ) !"},
      {"pedidos pendentes", {"UPDATE korva_ven.pedido SET situacao = 'E'"},
       "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é necessário que haja pelo "
       "menos um pedido Aprovado."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Romaneio({.romaneio = 1});
    for (const std::string& sql : caso.preparo) Execute(sql);
    Mostra();
    TodosEstados();
    driver_.ExpectMessage(caso.mensagem, mrOk);
    Fatura(1);
    EXPECT_EQ(NotasDoRomaneio(1), 0);
    EXPECT_TRUE(driver_.Pending().empty());
    for (const char* tabela : {"korva_ven.item_pedido", "korva_ven.pedido", "korva_ven.romaneio", "korva_pec.pesagem",
                               "korva_ven.produto", "korva_ven.item_pedido_exportacao"})
      Execute(std::string("DELETE FROM ") + tabela);
    proximoPedido_ = 100;
    Execute("UPDATE korva_ven.parametros SET fechamento_frete_faturamento = NULL, distribuicao_marchant = NULL");
    Execute("UPDATE korva_ven.categoria_pedido SET obriga_conferencia_pesagem = NULL");
  }
}

TEST_F(FaturamentoRunTest, FrigorificoFaturaOMestreEOsFilhosNaDataDeFaturamento) {
  Romaneio({.romaneio = 10}, "AE");
  Romaneio({.romaneio = 11, .mestre = 10}, "A");
  Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = 5");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
          "razao_social, cgc, gera_mdfe_automatico) VALUES (5, 50, 5, 'Korva Transportes', '11111111000111', 1)");
  Mostra();
  TodosEstados();
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("RAZAO_SOCIAL").AsString(), "Korva Transportes");
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("GERA_MDFE_AUTOMATICO").AsString(), "Sim");
  form_->AdrockDateTimeEdit3->SetDate(EncodeDate(2026, 3, 19));
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);

  Fatura(10);

  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(NotasDoRomaneio(10), 1);  // the pending order is left alone
  EXPECT_EQ(NotasDoRomaneio(11), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida s "
                  "WHERE n.id_nota_fiscal = s.id_nota_fiscal AND n.situacao = 'D' "
                  "AND TO_CHAR(s.data_saida, 'dd/mm/yyyy') = '19/03/2026'"),
            2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.mdfe"), 2);
  EXPECT_FALSE(form_->LblMensagem->Visible);
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{10, "A"}}));  // the pending order is still to invoice
  EXPECT_FALSE(db_.Database().InTransaction());
}

TEST_F(FaturamentoRunTest, OutraEmpresaFaturaSoORomaneioMarcado) {
  Execute("BEGIN korva.pkg_korva.set_empresa(2); END;");
  Romaneio({.romaneio = 20, .empresa = 2});
  Romaneio({.romaneio = 21, .empresa = 2, .mestre = 20});
  Mostra();
  TodosEstados();
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);

  Fatura(20);

  EXPECT_EQ(NotasDoRomaneio(20), 1);
  EXPECT_EQ(NotasDoRomaneio(21), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.mdfe"), 0);  // no carrier of its own generates manifests
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{20, "A"}}));
}

TEST_F(FaturamentoRunTest, SemConfirmacaoNadaEGravado) {
  Romaneio({.romaneio = 1});
  Mostra();
  TodosEstados();
  driver_.ExpectMessage(kConfirma, mrNo);
  Fatura(1);
  EXPECT_EQ(NotasDoRomaneio(1), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'F'"), 0);
}

TEST_F(FaturamentoRunTest, FalhaDoServidorDesfazTudo) {
  Romaneio({.romaneio = 10});
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
          "razao_social, cgc, gera_mdfe_automatico) VALUES (5, 50, 5, 'Korva Transportes', '11111111000111', 1)");
  auto& registro = sql::ServerObjects::Instance();
  const sql::ServerProcedure original = *registro.FindProcedure("KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO");
  sql::ServerProcedure falha = original;
  falha.run = [](sql::Connection&, std::vector<Variant>&) {
    throw EDatabaseError("ORA-20001: Manifesto recusado", 20001);
  };
  registro.RegisterProcedure(falha);
  Mostra();
  TodosEstados();
  driver_.ExpectMessage(kConfirma, mrYes);

  Fatura(10);
  registro.RegisterProcedure(original);

  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_NE(erros_.messages[0].find("Manifesto recusado"), std::string::npos);
  EXPECT_EQ(NotasDoRomaneio(10), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'F'"), 0);
  EXPECT_FALSE(db_.Database().InTransaction());
}

TEST_F(FaturamentoRunTest, PedidosFaturadosPorOutroUsuarioDepoisDaListaNaoGeramNada) {
  Romaneio({.romaneio = 10});
  Mostra();
  TodosEstados();
  // Another clerk invoiced the load list after this screen read it as ready.
  Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = 10");
  driver_.ExpectMessage(kConfirma, mrYes);
  driver_.ExpectMessage("O Romaneio 10 não tem mais pedidos aprovados a faturar: ele foi faturado ou alterado por outro "
                        "usuário. Nenhuma nota fiscal foi gerada.",
                        mrOk);

  Fatura(10);

  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(NotasDoRomaneio(10), 0);
  EXPECT_FALSE(db_.Database().InTransaction());
}

TEST_F(FaturamentoRunTest, UmFaturamentoQueNaoGerouNotasDesfazTudoENaoDizQueConcluiu) {
  Romaneio({.romaneio = 10});
  auto& registro = sql::ServerObjects::Instance();
  const sql::ServerProcedure original = *registro.FindProcedure("KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO");
  sql::ServerProcedure nada = original;
  // The package finds nothing to invoice: it only dates the load list, silently.
  nada.run = [](sql::Connection& connection, std::vector<Variant>& args) {
    connection.Execute("UPDATE korva_ven.romaneio SET data_saida = SYSDATE WHERE sequencial_romaneio = :r",
                       {{"R", args.at(0)}});
  };
  registro.RegisterProcedure(nada);
  Mostra();
  TodosEstados();
  driver_.ExpectMessage(kConfirma, mrYes);
  driver_.ExpectMessage("Nenhuma nota fiscal foi gerada para o Romaneio 10: nenhum pedido aprovado tem itens a "
                        "faturar. O faturamento não foi realizado.",
                        mrOk);

  Fatura(10);
  registro.RegisterProcedure(original);

  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_TRUE(Scalar("SELECT data_saida FROM korva_ven.romaneio WHERE sequencial_romaneio = 10").IsNull());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE situacao = 'A'"), 1);
  EXPECT_FALSE(db_.Database().InTransaction());
}

}  // namespace
}  // namespace korva::test
