// The manual-invoice header's lookups and references: the customer and the rural property it
// allows, the order, the activity code, a search that writes its choice, the referenced note,
// the point of sale and coupon, the weighing, the containers and deleting a line.
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_container.h"
#include "nota_avulsa_fixture.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe;

class NotaAvulsaPesquisasTest : public NotaAvulsaFixture {
 protected:
  NotaAvulsaPesquisasTest() {
    Execute("INSERT INTO korva.config_korva (moeda_nacional) VALUES ('1')");
    pesquisa_ = CreateForm<TF_PesquisaGlobal>();
    F_PesquisaGlobal = pesquisa_.get();
    pesquisa2_ = CreateForm<TF_PesquisaGlobal2>();
    F_PesquisaGlobal2 = pesquisa2_.get();
  }
  ~NotaAvulsaPesquisasTest() override {
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
  }
  // Types into `edit` and leaves it as the user does with Tab.
  static void Digita(TF_Nota_Avulsa_Detalhe& d, TWinControl* edit, const std::string& texto) {
    d.TypeText(edit, texto);
    d.PressKey(VK_TAB);
  }

  Owned<TF_PesquisaGlobal> pesquisa_;
  Owned<TF_PesquisaGlobal2> pesquisa2_;
};

TEST_F(NotaAvulsaPesquisasTest, PropriedadeRuralSegueORamoOMetodoEOsRelacionamentosDoCliente) {
  Execute("INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo) VALUES (1, 5)");
  Execute("INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo) VALUES (2, 9)");
  struct Caso {
    const char* ramo;
    const char* metodo;
    int tipoRelacionamento;  // 0: none
    bool visivel, habilitada;
  };
  const std::vector<Caso> casos = {
      {"FRIG", "", 1, true, true},   {"SOAP", "", 0, true, false}, {"AGRI", "", 0, true, true},
      {"IND", "", 1, false, false},  {"IND", "METODO_A", 2, true, true}, {"FRIG", "METODO_A", 1, true, false},
  };
  Nota({.nota = 1});
  Mostra();
  for (const Caso& caso : casos) {
    Execute(std::string("UPDATE korva_fis.empresa SET ramo_atividade = '") + caso.ramo + "' WHERE codigo_empresa = 1");
    Execute(std::string("UPDATE korva.config_korva SET calculo_faturamento = ") +
            (*caso.metodo ? "'" + std::string(caso.metodo) + "'" : std::string("NULL")));
    Execute("DELETE FROM korva_ven.relacionamento_entidade");
    if (caso.tipoRelacionamento != 0)
      Execute("INSERT INTO korva_ven.relacionamento_entidade (id_relacionamento_entidade, id_tipo_entidade, "
              "id_entidade) VALUES (1, " + std::to_string(caso.tipoRelacionamento) + ", 10)");
    NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
      EXPECT_FALSE(d.DBEdit13->Enabled) << "until the customer is left";
      Digita(d, d.DBEdit1, "10");
      const std::string nome = std::string(caso.ramo) + "/" + caso.metodo;
      EXPECT_EQ(d.DBEdit13->Visible, caso.visivel) << nome;
      EXPECT_EQ(d.LabelPropriedade->Visible, caso.visivel) << nome;
      EXPECT_EQ(d.DBEdit13->Enabled, caso.habilitada) << nome;
      EXPECT_EQ(d.SpeedButton1->Enabled, caso.habilitada) << nome;
      d.B_Sair->Click();
    });
  }
}

TEST_F(NotaAvulsaPesquisasTest, CodigosInvalidosRecusamOuAvisam) {
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (11, 'Frigorífico Fechado', 0)");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) VALUES (11, 'Fechado', 'SP', 11)");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
          "id_entidade) VALUES (1, 4, 'Transportes Parados', 11)");
  Execute("INSERT INTO korva_mat.codigo_atividade (codigo_atividade, descricao) VALUES ('0107', 'Consultoria')");
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, "
          "sequencial_romaneio, data_emissao) VALUES (5, 1, 77, 'A', 900, TRUNC(SYSDATE))");
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao) "
          "VALUES (6, 1, 78, 'F')");
  Execute("UPDATE korva_ven.categoria_pedido SET nota_servico_eletronica = 1");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    driver_.ExpectMessage("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                          mrOk);
    Digita(d, d.DBEdit1, "11");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit1) << "the exit is aborted";
    Digita(d, d.DBEdit1, "10");

    d.PageControl1->SelectPage(d.TabSheetTrans);
    driver_.ExpectMessage(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", mrOk);
    Digita(d, d.DBEdit11, "4");
    EXPECT_EQ(d.ActiveControl(), d.DBEdit11);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "Transportes Parados");
    Digita(d, d.DBEdit11, "");
    d.PageControl1->SelectPage(d.TabSheet1);

    Digita(d, d.DBEditPedido, "77");
    EXPECT_EQ(Campo("SEQUENCIAL_ROMANEIO").AsInteger(), 900);
    driver_.ExpectMessage("Pedido inexistente!", mrOk);
    Digita(d, d.DBEditPedido, "78");  // invoiced already
    EXPECT_EQ(d.ActiveControl(), d.DBEditPedido) << "the focus returns to the order";
    Digita(d, d.DBEditPedido, "77");

    ASSERT_TRUE(d.pnlAtividadeServico->Visible);
    Digita(d, d.DBCodigoAtividade, "0107");
    EXPECT_EQ(Campo("DESCRICAO_COD_ATIVIDADE").AsString(), "Consultoria");
    driver_.ExpectMessage("Código Atividade não cadastrado!", mrOk);
    Digita(d, d.DBCodigoAtividade, "9999");
    EXPECT_EQ(d.ActiveControl(), d.DBCodigoAtividade);
    EXPECT_TRUE(Campo("DESCRICAO_COD_ATIVIDADE").IsNull());
    Abandona(d);
  });
}

TEST_F(NotaAvulsaPesquisasTest, PesquisaEscreveAEscolhaERodaASaida) {
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa) "
          "VALUES (2, 'Bonificação', 1, 1)");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa) "
          "VALUES (3, 'Inativa', 0, 1)");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, "
          "permissao_empresa) VALUES (4, 'Só da filial', 1, 1, 1)");
  Execute("UPDATE korva_ven.parametros SET especie = 'NFe', serie = '1'");
  Mostra();
  NaNovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      // Categories for manual invoices, active, of this company: Bonificação and Venda avulsa.
      ASSERT_EQ(f.Query.RecordCount(), 2);
      f.DBGrid1->ClickCell(0, 0);
      f.B_OK->Click();
    });
    d.SetActiveControl(d.DBEdit17);
    d.PressKey(VK_F3);
    EXPECT_EQ(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 2);
    EXPECT_EQ(Campo("DESCRICAO_CATEGORIA").AsString(), "Bonificação") << "the exit ran";
    EXPECT_FALSE(Campo("NOTA_SAIDA").IsNull()) << "and numbered the note";
    Abandona(d);
  });
}

TEST_F(NotaAvulsaPesquisasTest, NotaReferenciadaPelaEspecieSerieENumero) {
  Execute("UPDATE korva_ven.categoria_pedido SET nota_complemento = 1");
  Nota({.nota = 1});
  Nota({.nota = 2, .diasAtras = 4, .idNotaFiscal = 70});
  Execute("UPDATE korva_mat.nota_saida SET nota_saida = 512 WHERE sequencial_nota_saida = 2");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_TRUE(d.PainelNotaReferencia->Visible);
    Campo("ESPECIE_REFERENCIADA").Clear();
    driver_.ExpectMessage("A espécie da nota de referência deve ser informada.", mrOk);
    Digita(d, d.DBEdtNotaRef, "512");
    EXPECT_EQ(d.ActiveControl(), d.DBEditEspecieRef);

    Campo("ESPECIE_REFERENCIADA").SetAsString("NFe");
    Campo("SERIE_REFERENCIADA").SetAsString("1");
    driver_.ExpectMessage("Nota de Referência não encontrada!", mrOk);
    Digita(d, d.DBEdtNotaRef, "513");
    EXPECT_TRUE(Campo("ID_NOTA_FISCAL_REFERENCIA").IsNull());

    Digita(d, d.DBEdtNotaRef, "512");
    EXPECT_EQ(Campo("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 70);
    EXPECT_FALSE(Campo("DATA_EMISSAO_REFERENCIADA").IsNull());

    Digita(d, d.DBEdtNotaRef, "");
    EXPECT_TRUE(Campo("ID_NOTA_FISCAL_REFERENCIA").IsNull());
    Abandona(d);
  });
}

TEST_F(NotaAvulsaPesquisasTest, EquipamentoECuponsDoPontoDeVenda) {
  Execute("UPDATE korva_ven.categoria_pedido SET cupom_fiscal_referenciado = 1");
  Execute("INSERT INTO korva_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (8, 'CX1', 'Caixa 1', 1)");
  Execute("INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa) VALUES (8, 1)");
  Execute("INSERT INTO korva_pdv.parametro_empresa (codigo_empresa) VALUES (1)");
  // Coupons 301 (once) and 302 (twice) of point of sale 8, each carried by an outbound note.
  int id = 80;
  for (int numero : {301, 302, 302}) {
    ++id;
    Execute("INSERT INTO korva_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, especie, numero_cupom, serie, "
            "data_emissao, valor_liquido, situacao, modelo_documento) VALUES (" + std::to_string(id) + ", 8, 1, 'NFCe', " +
            std::to_string(numero) + ", '1', TRUNC(SYSDATE), 10, 'A', '65')");
    Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, especie, serie, "
            "data_emissao, id_nota_fiscal, id_cupom) VALUES (" + std::to_string(id) + ", " + std::to_string(numero) +
            ", 1, 'P', 'NFCe', '1', TRUNC(SYSDATE), " + std::to_string(id + 100) + ", " + std::to_string(id) + ")");
  }
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_TRUE(d.PainelCupomFiscal->Visible);
    driver_.ExpectMessage("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", mrOk);
    Digita(d, d.DBEdit26, "CX9");
    EXPECT_TRUE(Campo("SEQUENCIAL_PDV").IsNull());
    Digita(d, d.DBEdit26, "CX1");
    EXPECT_EQ(Campo("SEQUENCIAL_PDV").AsInteger(), 8);
    EXPECT_EQ(Campo("NOME_PDV").AsString(), "Caixa 1");

    driver_.ExpectMessage("Informe a data de emissão realizar a pesquisa do cupom!", mrOk);
    Digita(d, d.DBEdit25, "301");
    Campo("DATA_EMISSAO_CUPOM_FISCAL").SetValue(Variant::FromDate(Date() - 1));

    Digita(d, d.DBEdit25, "301");
    EXPECT_EQ(Campo("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 181);
    EXPECT_EQ(Campo("NUMERO_CUPOM_FISCAL").AsInteger(), 301);

    driver_.ExpectMessage("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!",
                          mrOk);
    Digita(d, d.DBEdit25, "399");
    EXPECT_TRUE(Campo("NUMERO_CUPOM_FISCAL").IsNull());

    d.SetActiveControl(d.DBEdit25);
    d.PressChar('3');
    EXPECT_TRUE(Campo("ID_NOTA_FISCAL_REFERENCIA").IsNull()) << "a typed digit forgets the coupon found";
    driver_.ExpectMessage("Foram encontrados 2 Cupons Fiscais com o número informado!", mrOk);
    driver_.OnShowModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
      EXPECT_EQ(f.Query.RecordCount(), 3) << "the search lists every coupon since the date";
      f.DBGrid1->ClickCell(2, 0);
      f.B_OK->Click();
    });
    Digita(d, d.DBEdit25, "302");
    EXPECT_EQ(Campo("NUMERO_CUPOM_FISCAL").AsInteger(), 302);
    EXPECT_EQ(Campo("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 183);
    Abandona(d);
  });
}

TEST_F(NotaAvulsaPesquisasTest, PesagemDaPesosEPlacaCanceladaLimpaAPlaca) {
  Execute("INSERT INTO korva_pec.pesagem (id_pesagem, placa, uf_placa, peso_bruto, peso_liquido, cancelado, "
          "codigo_empresa) VALUES (1, 'ABC1D23', 'SP', 1500, 1200, 0, 1)");
  Execute("INSERT INTO korva_pec.pesagem (id_pesagem, placa, uf_placa, peso_bruto, peso_liquido, cancelado, "
          "codigo_empresa) VALUES (2, 'XYZ9K87', 'PR', 900, 800, 1, 1)");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->SelectPage(d.TabSheetTrans);
    Digita(d, d.edtPesagem, "1");
    EXPECT_EQ(Campo("PESO_BRUTO").AsFloat(), 1500);
    EXPECT_EQ(Campo("PESO_LIQUIDO").AsFloat(), 1200);
    EXPECT_EQ(Campo("PLACA_VEICULO").AsString() + "/" + Campo("UF_PLACA").AsString(), "ABC1D23/SP");

    Campo("PLACA_VEICULO").SetAsString("OUT0A00");
    d.SetActiveControl(d.edtPesagem);
    d.PressKey(VK_TAB);  // the same weighing again: nothing is read
    EXPECT_EQ(Campo("PLACA_VEICULO").AsString(), "OUT0A00");

    driver_.ExpectMessage("ATENÇÃO! Pesagem Balanção informada foi Cancelada.", mrOk);
    Digita(d, d.edtPesagem, "2");
    EXPECT_TRUE(Campo("ID_PESAGEM").IsNull());
    EXPECT_TRUE(Campo("PLACA_VEICULO").IsNull());
    EXPECT_TRUE(Campo("UF_PLACA").IsNull());
    EXPECT_EQ(Campo("PESO_BRUTO").AsFloat(), 1500) << "the weights stay";

    driver_.ExpectMessage("Pesagem inválida ou não cadastrada no sistema!", mrOk);
    Digita(d, d.edtPesagem, "7");
    EXPECT_EQ(d.ActiveControl(), d.edtPesagem);
    Abandona(d);
  });
}

TEST_F(NotaAvulsaPesquisasTest, ContainersPeloDialogoComOsCamposObrigatorios) {
  Execute("UPDATE korva_ven.categoria_pedido SET informar_os_terceiro = 1");
  Execute("INSERT INTO korva_fis.tipo_container (codigo, descricao) VALUES ('40R', 'Reefer 40 pés')");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_TRUE(d.tbsContainer->TabVisible);
    d.PageControl1->SelectPage(d.tbsContainer);
    EXPECT_FALSE(d.b_ModificaContainer->Enabled);
    driver_.OnShowModal<invoicing::TF_Nota_Avulsa_Detalhe_Container>([&](invoicing::TF_Nota_Avulsa_Detalhe_Container& c) {
      c.TypeText(c.DBEdit1, "OS-77");
      driver_.ExpectMessage("O Número Container deve ser informado!", mrOk);
      c.B_Grava->Click();
      c.TypeText(c.DBEdit2, "MSKU1234565");
      c.DBLookupComboBox1->SelectText("Reefer 40 pés");
      c.B_Grava->Click();
    });
    d.b_AddContainer->Click();
    EXPECT_EQ(d.Q_Container.RecordCount(), 1);
    EXPECT_TRUE(d.b_ModificaContainer->Enabled);
    d.B_Sair->Click();
  });
  EXPECT_EQ(Scalar("SELECT sequencial_nota_saida || '/' || numero_os || '/' || numero_container || '/' || tipo_container "
                   "FROM korva_mat.nota_saida_ordem_servico")
                .AsString(),
            "1/OS-77/MSKU1234565/40R");
}

TEST_F(NotaAvulsaPesquisasTest, ExcluirALinhaRefazOsTotaisELiberaACategoria) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET total_produtos = 300, valor_total = 300");
  for (int item : {1, 2})
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
            "codigo_unidade_medida, quantidade, valor_unitario, valor_total) VALUES (" +
            std::to_string(item) + ", 1, 'UN', 1, " + std::to_string(item * 100) + ", " + std::to_string(item * 100) + ")");
  Execute("INSERT INTO korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico) "
          "VALUES (1, 2)");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->SelectPage(d.TabSheet2);
    EXPECT_FALSE(d.DBEdit17->Enabled) << "lines fix the category";
    d.Q_Item_Servico.Last();
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    d.b_exclui_item->Click();
    EXPECT_EQ(d.Q_Item_Servico.RecordCount(), 1);
    EXPECT_EQ(Campo("TOTAL_PRODUTOS").AsFloat(), 100);
    EXPECT_EQ(Campo("VALOR_TOTAL").AsFloat(), 100);
    d.Q_Item_Servico.First();
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    d.b_exclui_item->Click();
    EXPECT_TRUE(d.Q_Item_Servico.IsEmpty());
    EXPECT_TRUE(d.DBEdit17->Enabled) << "without lines the category may change again";
    EXPECT_FALSE(d.b_modifica_item->Enabled);
    d.B_Grava->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.item_nota_servico"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.item_nota_exportacao"), 0);
}

}  // namespace
}  // namespace korva::test
