// The note detail opened from the issued-notes list: the items of each kind of note, the
// rights and switches read at show, saving the note, the server check after tax-line changes
// and the services the item editors call.
#include <functional>

#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisDetalhe;

using NotasFiscaisDetalheTest = NotasFiscaisDetalheFixture;

TEST_F(NotasFiscaisDetalheTest, ListaCriaUmDetalheQueEditaANotaDaLista) {
  Nota({.nota = 1});
  Mostra();
  ASSERT_NE(notes::F_NotasFiscaisDetalhe, nullptr);
  EXPECT_EQ(form_->Detalhe, notes::F_NotasFiscaisDetalhe);
  EXPECT_EQ(notes::F_NotasFiscaisDetalhe->Caption, "Detalhes Nota Fiscal");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(d.MainTable, &form_->MainTable);
    EXPECT_EQ(form_->MainTable.State(), data::dsEdit);
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabCorpoNota);
    EXPECT_EQ(d.DBEditEmpresa->Text(), "1");
  });
  form_.reset();
  EXPECT_EQ(notes::F_NotasFiscaisDetalhe, nullptr) << "the list frees its detail";
}

// Two lists left open by the host each have their own detail; the item editors always reach the
// detail being shown, and closing one list leaves the other's detail working.
TEST_F(NotasFiscaisDetalheTest, CadaListaNaoModalTemSeuDetalhe) {
  Nota({.nota = 1});
  Mostra();
  TF_DetailGrid5* primeiro = form_->Detalhe;
  Owned<notes::TF_NotasFiscais> segunda = CreateForm<notes::TF_NotasFiscais>();
  segunda->Show();
  ASSERT_NE(segunda->Detalhe, nullptr);
  EXPECT_NE(segunda->Detalhe, primeiro);

  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(&d, primeiro);
    EXPECT_EQ(notes::F_NotasFiscaisDetalhe, &d);
    EXPECT_EQ(d.MainTable, &form_->MainTable);
  });
  form_.reset();

  for (TCheckBox* box : {segunda->CkbEmEmissao, segunda->CkbEmitidas}) box->Click();
  segunda->B_Localiza->Click();
  bool mostrado = false;
  driver_.OnShowModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
    mostrado = true;
    EXPECT_EQ(&d, segunda->Detalhe);
    EXPECT_EQ(notes::F_NotasFiscaisDetalhe, &d);
    EXPECT_EQ(d.MainTable, &segunda->MainTable);
    EXPECT_EQ(d.DBEditNotaSaida->Text(), "1");
    d.B_Sair->Click();
  });
  segunda->B_Altera->Click();
  EXPECT_TRUE(mostrado);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotasFiscaisDetalheTest, ItensDeVendaSeguemORamoDaEmpresa) {
  NotaDeVenda(1);
  struct Caso {
    const char* ramo;
    const char* descricao;
    double quantidade;
    double total;
  };
  // Slaughterhouses list the stored quantity under the billing description; others the lots.
  const Caso casos[] = {{"FRIG", "Picanha Bovina", 3, 270}, {"AGRI", "Picanha", 25.5, 229.5}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ramo);
    Execute(std::string("UPDATE korva_fis.empresa SET ramo_atividade = '") + caso.ramo + "' WHERE codigo_empresa = 1");
    Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
      EXPECT_EQ(AbasVisiveis(d), (std::vector<bool>{true, false, false, false}));
      EXPECT_EQ(d.LabelParceiro->Caption, "Cliente");
      EXPECT_EQ(d.DBTextParceiro->DisplayText(), "Cliente Dez");
      ASSERT_EQ(d.Q_Item_Saida.RecordCount(), 1);
      EXPECT_EQ(d.Q_Item_Saida.FieldByName("DESCRICAO_PRODUTO").AsString(), caso.descricao);
      EXPECT_DOUBLE_EQ(d.Q_Item_Saida.FieldByName("QUANTIDADE").AsFloat(), caso.quantidade);
      EXPECT_DOUBLE_EQ(d.Q_Item_Saida.FieldByName("VALOR_TOTAL").AsFloat(), caso.total);
      EXPECT_DOUBLE_EQ(d.Q_Item_Saida.FieldByName("PRECO_NOTA_FISCAL").AsFloat(), 300);
      EXPECT_EQ(d.Q_Item_Saida.FieldByName("DESCRICAO_TIPO_UNIDADE").AsString(), "Peso");
      // The CFOP is a code: it reads as it is.
      EXPECT_EQ(d.Q_Item_Saida.FieldByName("CODIGO_NATUREZA_OPERACAO").DisplayText(), "5101");
      EXPECT_TRUE(d.b_ModificaItemFaturamento->Enabled);
    });
  }
}

TEST_F(NotasFiscaisDetalheTest, PrecoDaNotaEmMoedaNacionalDoPais5860SemCentavos) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
          "sequencial_produto, quantidade, valor_unitario, tipo_unidade) VALUES (1, 1, 7, 3, 10.4, 'U')");
  Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
          "sequencial_produto, quantidade, valor_unitario, tipo_unidade, total_item) VALUES (2, 1, 7, 3, 10.4, 'U', 50)");
  const auto precos = [&](TF_NotasFiscaisDetalhe& d) {
    std::vector<double> lista;
    for (d.Q_Item_Saida.First(); !d.Q_Item_Saida.Eof(); d.Q_Item_Saida.Next())
      lista.push_back(d.Q_Item_Saida.FieldByName("PRECO_NOTA_FISCAL").AsFloat());
    return lista;
  };
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) { EXPECT_EQ(precos(d), (std::vector<double>{31.2, 50})); });
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860, moeda_nacional = 1");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) { EXPECT_EQ(precos(d), (std::vector<double>{31, 50})); });
  Execute("UPDATE korva.config_korva SET moeda_nacional = 2");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) { EXPECT_EQ(precos(d), (std::vector<double>{31.2, 50})); });
}

TEST_F(NotasFiscaisDetalheTest, NotaAvulsaMostraOsItensDeServico) {
  Nota({.nota = 1, .origem = "M"});
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
          "tipo, id_especie_gado) VALUES (1, 1, 'Frete', 'S', NULL)");
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
          "tipo, id_especie_gado) VALUES (2, 1, 'Novilho', 'P', 3)");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(AbasVisiveis(d), (std::vector<bool>{false, true, false, false}));
    ASSERT_EQ(d.Q_Item_Servico.RecordCount(), 2);
    EXPECT_EQ(d.Q_Item_Servico.FieldByName("TIPO").AsString(), "S");
    d.Q_Item_Servico.Last();
    EXPECT_EQ(d.Q_Item_Servico.FieldByName("TIPO").AsString(), "M") << "an item with a cattle species";
  });
}

TEST_F(NotasFiscaisDetalheTest, DevolucaoDeFrigorificoSemItensDeEntradaAbreOGado) {
  Nota({.nota = 1});
  Devolucao(1, 0);
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao) "
          "VALUES (9, 1, 'Boi gordo')");
  Execute("INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, descricao, "
          "quantidade) VALUES (4, 1, 'Boi gordo', 2)");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(AbasVisiveis(d), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(d.LabelParceiro->Caption, "Fornecedor");
    EXPECT_EQ(d.DBEditParceiro->DataField(), "CODIGO_FORNECEDOR");
    ASSERT_EQ(d.Q_Item_Gado.RecordCount(), 1);
    EXPECT_EQ(d.Q_Item_Gado.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").AsInteger(), 9);
    EXPECT_TRUE(d.b_ModificaItemGado->Enabled);
  });
}

TEST_F(NotasFiscaisDetalheTest, DevolucaoComItensDeEntradaAvisaDeUnidadesDivergentes) {
  Nota({.nota = 1});
  Devolucao(1, 2);
  Execute("INSERT INTO korva_mat.material (codigo_material, codigo_unidade_medida) VALUES (55, 'CX')");
  Execute("UPDATE korva_mat.item_nota_devolucao SET sequencial_produto = 7 WHERE sequencial_item_devolucao = 101");
  driver_.ExpectMessage("Os item(s) 55 não serão listados, pois a unidade de medida no cadastro de material diverge "
                        "da unidade de medida no cadastro de produto!",
                        mrOk);
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(AbasVisiveis(d), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(d.Q_Item_Devolucao.RecordCount(), 2) << "the warning leaves the items listed";
  });
}

TEST_F(NotasFiscaisDetalheTest, TotaisSeguemODireitoDoUsuarioEATributacaoOUsoDeNFe) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
          "VALUES (1, 1, 'ES', 5)");
  Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
          "VALUES (2, 1, 'PR', 7.5)");
  Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
          "VALUES (3, 1, NULL, 1000)");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_FALSE(d.DBEditValorTotal->Enabled);
    EXPECT_FALSE(d.DBEditTotalProdutos->Enabled);
    EXPECT_EQ(d.DBEditValorTotal->Color, clMenu);
    for (TSpeedButton* b : {d.b_AdicionaTributacao, d.b_ModificaTributacao, d.b_ExcluiTributacao})
      EXPECT_TRUE(b->Enabled);
    EXPECT_TRUE(d.b_ModificaDesconto->Enabled);
    EXPECT_EQ(d.Q_Desconto_Nota.FieldByName("DESCRICAO_TIPO").AsString(), "Especial");
    EXPECT_EQ(d.DBTextTotalDescontos->DisplayText(), "1.007,50") << "every discount but the special ones";
  });

  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, alterar_valor_nota) VALUES (1, '" +
          UsuarioAtual() + "', 1)");
  Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 1");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_TRUE(d.DBEditValorTotal->Enabled);
    EXPECT_TRUE(d.DBEditTotalProdutos->Enabled);
    EXPECT_EQ(d.DBEditTotalProdutos->Color, clWhite);
    for (TSpeedButton* b : {d.b_AdicionaTributacao, d.b_ModificaTributacao, d.b_ExcluiTributacao})
      EXPECT_FALSE(b->Enabled);
  });
}

TEST_F(NotasFiscaisDetalheTest, ChaveDeAcessoTravadaComArquivoDaNFeEFreteSegueOMetodo) {
  Nota({.nota = 1});
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_FALSE(d.DBEditChaveAcesso->ReadOnly);
    EXPECT_EQ(d.LabelFrete->Caption, "Valor Frete");
    EXPECT_FALSE(d.b_ModificaDesconto->Enabled) << "no discounts";
    EXPECT_FALSE(d.b_ModificaItemFaturamento->Enabled) << "no items";
  });
  Execute("INSERT INTO korva_mat.arquivo_texto_nfe (id_arquivo_texto_nfe, sequencial_nota_saida) VALUES (1, 1)");
  Execute("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_TRUE(d.DBEditChaveAcesso->ReadOnly);
    EXPECT_EQ(d.DBEditChaveAcesso->Color, clMenu);
    EXPECT_EQ(d.LabelFrete->Caption, "Base de Cálculo Frete");
  });
}

TEST_F(NotasFiscaisDetalheTest, ModalidadesDeFreteConformeAVersaoDoLeiaute) {
  Nota({.nota = 1});
  for (int codigo : {0, 1, 2, 3, 4, 5, 9})
    Execute("INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (" + std::to_string(codigo) + ", 'Modalidade " +
            std::to_string(codigo) + "')");
  const auto codigos = [](data::Query& q) {
    std::vector<std::string> lista;
    for (q.First(); !q.Eof(); q.Next()) lista.push_back(q.FieldByName("CODIGO").AsString());
    return lista;
  };
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(codigos(d.Q_ModalidadeFrete), (std::vector<std::string>{"C", "F", "2", "3", "4", "9"}));
    d.Q_ModalidadeFrete.First();
    EXPECT_EQ(d.Q_ModalidadeFrete.FieldByName("DESCRICAO").AsString(), "0 - Modalidade 0");
  });
  Execute("UPDATE korva_ven.parametros SET versao_xml_nfe = '4.00'");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_EQ(codigos(d.Q_ModalidadeFrete), (std::vector<std::string>{"C", "F", "2", "3", "4", "5", "9"}));
  });
}

TEST_F(NotasFiscaisDetalheTest, GravaAplicaANotaPelaInstrucaoDaLista) {
  Nota({.nota = 1});
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    d.TypeText(d.DBMemoObservacaoLivro, "livro corrigido");
    d.B_Grava->Click();
    EXPECT_FALSE(d.Visible);
  });
  EXPECT_EQ(Scalar("SELECT observacao_manual_livro FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1")
                .AsString(),
            "livro corrigido");
  EXPECT_FALSE(form_->MainTable.UpdatesPending());
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotasFiscaisDetalheTest, FecharComAlteracaoPerguntaSeGrava) {
  Nota({.nota = 1});
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    d.TypeText(d.DBMemoObservacaoLivro, "descartada");
    d.B_Sair->Click();
    EXPECT_FALSE(d.Visible);
  });
  EXPECT_TRUE(Scalar("SELECT observacao_manual_livro FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1")
                  .IsNull());
}

TEST_F(NotasFiscaisDetalheTest, TributacaoAlteradaPassaPelaValidacaoDoServidorAoFechar) {
  Nota({.nota = 1, .valor = 100});
  Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo) VALUES (1, 1, 1, 1, 80)");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_FALSE(d.alterou_tributacao);
    d.alterou_tributacao = true;  // as the tax-line editor leaves it
    d.B_Sair->Click();
    ASSERT_EQ(erros_.messages.size(), 1u);
    EXPECT_NE(erros_.messages[0].find("não confere com o valor total da nota"), std::string::npos)
        << erros_.messages[0];
    EXPECT_TRUE(d.Visible) << "the clerk corrects the tax lines and closes again";

    Execute("UPDATE korva_fis.tributacao_saida SET base_calculo = 100");
    d.B_Sair->Click();
    EXPECT_FALSE(d.Visible);
  });
  EXPECT_EQ(erros_.messages.size(), 1u);

  // The flag lives for one opening only.
  Execute("UPDATE korva_fis.tributacao_saida SET base_calculo = 1");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) { EXPECT_FALSE(d.alterou_tributacao); });
  EXPECT_EQ(erros_.messages.size(), 1u);
}

TEST_F(NotasFiscaisDetalheTest, PropriedadeRuralSegueOMetodoEORamo) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo) VALUES (1, 5)");
  Execute("INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo) VALUES (2, 9)");
  struct Caso {
    const char* metodo;
    const char* ramo;
    int tipoDoCliente;  // 0: no relationship
    bool visivel;
  };
  const Caso casos[] = {
      {"METODO_B", "FRIG", 1, true},  {"METODO_B", "FRIG", 0, false}, {"METODO_B", "SOAP", 1, true},
      {"METODO_B", "AGRI", 0, true},  {"METODO_B", "ATAC", 1, false}, {"METODO_A", "ATAC", 2, true},
      {"METODO_A", "FRIG", 1, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.metodo) + " " + caso.ramo + " " + std::to_string(caso.tipoDoCliente));
    Execute(std::string("UPDATE korva.config_korva SET calculo_faturamento = '") + caso.metodo + "'");
    Execute(std::string("UPDATE korva_fis.empresa SET ramo_atividade = '") + caso.ramo + "' WHERE codigo_empresa = 1");
    Execute("DELETE FROM korva_ven.relacionamento_entidade");
    if (caso.tipoDoCliente != 0)
      Execute("INSERT INTO korva_ven.relacionamento_entidade (id_relacionamento_entidade, id_tipo_entidade, "
              "codigo_cliente) VALUES (1, " + std::to_string(caso.tipoDoCliente) + ", 10)");
    Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
      EXPECT_EQ(d.pnlPropriedadeRural->Visible, caso.visivel);
      EXPECT_TRUE(d.DBEditPropriedadeRural->ReadOnly);
    });
  }
}

TEST_F(NotasFiscaisDetalheTest, HistoricoAtualizadoPelaListaContaComoAlteracaoAoFechar) {
  Nota({.nota = 1});
  Nota({.nota = 2});
  Mostra();
  TodasSituacoes();
  const auto abreEFecha = [&](int nota) {
    VaiPara(nota);
    driver_.OnShowModal<TF_NotasFiscaisDetalhe>([](TF_NotasFiscaisDetalhe& d) { d.B_Sair->Click(); });
    form_->B_Altera->Click();
  };
  // Nothing changed: closing asks nothing.
  abreEFecha(1);
  // History written after the list was read: the list refreshes the flag in its cache, and
  // closing the detail asks.
  Execute("INSERT INTO korva_mat.historico_alteracao_nf_saida (sequencial_nota_saida, data, usuario, nome_tabela, "
          "nome_campo) VALUES (1, SYSDATE, 'ANA', 'NOTA_SAIDA', 'MARCA')");
  VaiPara(2);
  EXPECT_FALSE(form_->MainTable.UpdatesPending());
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
  abreEFecha(1);
  EXPECT_FALSE(form_->MainTable.UpdatesPending());
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// Each data set's update statement writes a posted row back by its key.
TEST_F(NotasFiscaisDetalheTest, InstrucoesDeAtualizacaoGravamCadaConjunto) {
  NotaDeVenda(1);
  Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
          "VALUES (1, 1, 'PR', 5)");
  Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
          "codigo_tipo_imposto, base_calculo) VALUES (1, 1, 1, 80)");
  const auto grava = [](data::Query& q, const char* campo, double valor) {
    q.First();
    q.Edit();
    q.FieldByName(campo).SetAsFloat(valor);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
  };
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    grava(d.Q_Item_Saida, "ALIQUOTA_ICMS", 12);
    grava(d.Q_Desconto_Nota, "VALOR", 6);
    grava(d.Q_Tributacao_Saida, "BASE_CALCULO", 100);
  });
  EXPECT_EQ(Scalar("SELECT aliquota_icms FROM korva_ven.item_saida_produto").AsDouble(), 12);
  EXPECT_EQ(Scalar("SELECT valor FROM korva_mat.nota_saida_desconto").AsDouble(), 6);
  EXPECT_EQ(Scalar("SELECT base_calculo FROM korva_fis.tributacao_saida").AsDouble(), 100);

  Nota({.nota = 2, .origem = "M"});
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
          "situacao_tributaria_pis, situacao_tributaria_cofins, codigo_ncm) VALUES (1, 2, 'Frete', '01', '99', "
          "'0201.30.00')");
  Abre(2, [&](TF_NotasFiscaisDetalhe& d) { grava(d.Q_Item_Servico, "VALOR_TOTAL", 40); });
  EXPECT_EQ(Scalar("SELECT valor_total || '/' || inss || '/' || situacao_tributaria_cofins "
                   "FROM korva_mat.item_nota_servico").AsString(),
            "40/0/01")
      << "rates default to 0; the COFINS situation follows the PIS one";

  Nota({.nota = 3});
  Devolucao(3, 1);
  Execute("UPDATE korva_mat.item_nota_devolucao SET ncm = '02013000'");
  Abre(3, [&](TF_NotasFiscaisDetalhe& d) { grava(d.Q_Item_Devolucao, "QUANTIDADE", 4); });
  EXPECT_EQ(Scalar("SELECT quantidade FROM korva_mat.item_nota_devolucao").AsDouble(), 4);

  Nota({.nota = 4});
  Devolucao(4, 0);
  Execute("INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, descricao) "
          "VALUES (1, 4, 'Boi')");
  Abre(4, [&](TF_NotasFiscaisDetalhe& d) { grava(d.Q_Item_Gado, "VALOR_TOTAL", 900); });
  EXPECT_EQ(Scalar("SELECT valor_total FROM korva_pec.item_nota_devolucao").AsDouble(), 900);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// --- services to the item editors ---

class DetalheServicosTest : public NotasFiscaisDetalheTest {
 protected:
  TF_NotasFiscaisDetalhe& Detalhe() {
    Mostra();
    return *notes::F_NotasFiscaisDetalhe;
  }
};

TEST_F(DetalheServicosTest, ArredondaValoresLevaMeioCentavoAoPar) {
  TF_NotasFiscaisDetalhe& d = Detalhe();
  EXPECT_DOUBLE_EQ(d.ArredondaValores(2, 2.125), 2.12);
  EXPECT_DOUBLE_EQ(d.ArredondaValores(2, 2.375), 2.38);
  EXPECT_DOUBLE_EQ(d.ArredondaValores(2, 2.376), 2.38);
  EXPECT_DOUBLE_EQ(d.ArredondaValores(2, -1.005001), -1.01);
}

TEST_F(DetalheServicosTest, UsuarioAutorizadoSoComODireitoIgualAUm) {
  TF_NotasFiscaisDetalhe& d = Detalhe();
  EXPECT_FALSE(d.Usuario_Autorizado_Alterar_Notas()) << "no employee row";
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, alterar_valor_nota) VALUES (1, '" +
          UsuarioAtual() + "', 2)");
  EXPECT_FALSE(d.Usuario_Autorizado_Alterar_Notas());
  Execute("UPDATE korva_rh.funcionario SET alterar_valor_nota = 1");
  EXPECT_TRUE(d.Usuario_Autorizado_Alterar_Notas());
}

TEST_F(DetalheServicosTest, NaturezaDeReceitaObrigatoriaPelaSituacaoPisCofins) {
  TF_NotasFiscaisDetalhe& d = Detalhe();
  Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('06', 'S', 1, 1)");
  Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('01', 'S', 1, 0)");
  Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('07', 'S', 2, NULL)");
  Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('08', 'E', 2, NULL)");
  const std::pair<std::string, std::string> casos[] = {
      {"", "N"}, {"06", "O"}, {"01", "N"}, {"07", "O"}, {"08", "N"}, {"99", "N"}};
  for (const auto& [cst, esperado] : casos) EXPECT_EQ(d.obrigaNaturezaReceitaNTributada(cst), esperado) << cst;
}

TEST_F(DetalheServicosTest, ValidaNCMComparaSoOsDigitosEAbortaODesconhecido) {
  TF_NotasFiscaisDetalhe& d = Detalhe();  // the fixture knows 0201.30.00
  EXPECT_NO_THROW(d.validaNCM("02013000"));
  driver_.ExpectMessage("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!",
                        mrOk);
  EXPECT_THROW(d.validaNCM("0201.30.01"), EAbort);
}

TEST_F(DetalheServicosTest, CalculoIcmsDevolveOsValoresDoServidor) {
  TF_NotasFiscaisDetalhe& d = Detalhe();
  double aliquota = 12, reducao = 10, base = 0, desconto = 0, despesas = 0, icms = 0;
  // The item is half the products: half the discounts and expenses.
  d.CalculoIcms(20, 500, 1000, 40, 0, 0, 1, true, true, aliquota, reducao, base, desconto, despesas, icms);
  EXPECT_DOUBLE_EQ(desconto, 10);
  EXPECT_DOUBLE_EQ(despesas, 20);
  EXPECT_DOUBLE_EQ(base, 459);  // (500 - 10 + 20) less 10%
  EXPECT_DOUBLE_EQ(icms, 55.08);
  EXPECT_DOUBLE_EQ(aliquota, 12);
  EXPECT_DOUBLE_EQ(reducao, 10);

  // Without the update flags the base and ICMS come back as they went.
  base = 123;
  icms = 4;
  d.CalculoIcms(0, 500, 1000, 0, 0, 0, 1, false, false, aliquota, reducao, base, desconto, despesas, icms);
  EXPECT_DOUBLE_EQ(base, 123);
  EXPECT_DOUBLE_EQ(icms, 4);
}

}  // namespace
}  // namespace korva::test
