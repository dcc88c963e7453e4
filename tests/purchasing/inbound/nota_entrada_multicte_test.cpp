// The inbound-invoice browser's page "Multi CTe": the transport documents not yet finished, the
// checks before one is imported (each written to the document's error column), the import that
// drives the XML mapping screen without showing it, and the jump to the document's
// inconsistency.
#include "documentos_recebidos_fixture.h"
#include "exports/documentos_fornecedores.h"
#include "platform/base/text.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

const std::string kCte = "41260344555666000177570010000004561000004560";

std::string CteXml(const std::string& versao) {
  return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" + versao + "\"><CTe><infCte Id=\"CTe" + kCte +
         "\" versao=\"" + versao + "\"><ide><nCT>456</nCT><serie>1</serie><dhEmi>2026-03-18T08:00:00</dhEmi></ide>"
         "<emit><CNPJ>44555666000177</CNPJ></emit><vPrest><vTPrest>900.00</vTPrest><Comp><xNome>FRETE PESO</xNome>"
         "<vComp>900.00</vComp></Comp></vPrest></infCte></CTe></cteProc>";
}

class MultiCteTest : public DocumentosRecebidosFixture {
 protected:
  MultiCteTest() {
    Execute("UPDATE korva_ven.parametros SET ativar_integracao_multi_cte = 1, multicte_categoria = 1, "
            "multicte_comp_categoria = 2, multicte_conta_contabil = 30 WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo) VALUES (30, 1, 3101, 'Fretes sobre compras', 0)");
    Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('01/03/2026', 'DD/MM/YYYY')");
  }

  // A CT-e of the load's order with protocol `protocolo`, issued `diasAtras` days ago.
  void ItemMultiCte(int id, int protocolo, const std::string& xml, int diasAtras = 0, int finalizado = 0,
                    const std::string& chave = kCte) {
    Execute("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, cte_numero, cte_serie, "
            "cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml, cte_finalizado) VALUES (" +
            std::to_string(id) + ", " + std::to_string(protocolo) + ", 456, 1, '" + chave + "', TRUNC(SYSDATE) - " +
            std::to_string(diasAtras) + ", 'A', " + (xml.empty() ? "NULL" : QuotedStr(xml)) + ", " +
            std::to_string(finalizado) + ")");
  }
  void Complementar(int id, int protocolo, const std::string& chave) {
    Execute("INSERT INTO korva_ven.multicte_complementar (id_multicte_complementar, protocolo_integracao, "
            "cte_chave_acesso, cte_numero, cte_serie, cte_data_emissao, cte_situacao, cte_xml, cte_finalizado) "
            "VALUES (" + std::to_string(id) + ", " + std::to_string(protocolo) + ", '" + chave +
            "', 457, 1, TRUNC(SYSDATE), 'A', " + QuotedStr(CteXml("3.00")) + ", 0)");
  }
  void MostraMultiCte() {
    if (!form_) Mostra();
    form_->pgPrincipal->SelectPage(form_->tsMultiCte);
  }
  std::string Erro(int protocolo, const char* tabela = "item_multicte") {
    return VarToStr(Scalar(std::string("SELECT cte_log_erros FROM korva_ven.") + tabela +
                           " WHERE protocolo_integracao = " + std::to_string(protocolo)));
  }
  // Imports the list's row of `protocolo` and gives its error text.
  std::string Importa(int protocolo, const char* tabela = "item_multicte") {
    EXPECT_TRUE(form_->Q_MultiCTE.Locate("PROTOCOLO_INTEGRACAO", Variant(protocolo)));
    form_->btnImportarMultiCTE->Click();
    return Erro(protocolo, tabela);
  }
};

TEST_F(MultiCteTest, ListaOsCTeNaoFinalizadosDoPeriodoComANotaDaChave) {
  ItemMultiCte(1, 71, CteXml("3.00"));
  ItemMultiCte(2, 72, CteXml("3.00"), 0, 1);  // finished
  ItemMultiCte(3, 73, CteXml("3.00"), 5);     // issued before the period
  const std::string complementar = "41260344555666000177570010000004571000004570";
  Documento({.id = 1, .chave = complementar, .especie = "CTE", .cnpj = "44555666000177"});
  Complementar(9, 79, complementar);
  Complementar(8, 78, "41260344555666000177570010000004581000004580");  // no received document
  Nota({.sequencial = 40, .numero = 456, .chave = "'" + kCte + "'"});
  MostraMultiCte();
  EXPECT_TRUE(form_->tsMultiCte->TabVisible);
  data::Query& lista = form_->Q_MultiCTE;
  ASSERT_EQ(lista.RecordCount(), 2);
  EXPECT_EQ(lista.FieldByName("ID_ITEM_MULTICTE").AsInteger(), 9);
  EXPECT_EQ(lista.FieldByName("TIPO").AsString(), "MultiCTe Complementar");
  EXPECT_EQ(lista.FieldByName("DESCRICAO_CTE_SITUACAO").AsString(), "Autorizada");
  EXPECT_TRUE(lista.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull());
  lista.Next();
  EXPECT_EQ(lista.FieldByName("TIPO").AsString(), "MultiCTe");
  EXPECT_EQ(lista.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 40);
  EXPECT_EQ(lista.FieldByName("DOCUMENTO_NOTA_ENTRADA").AsInteger(), 456);
  EXPECT_EQ(lista.FieldByName("SITUACAO_NOTA_ENTRADA").AsString(), "A");
}

// The checks in their order, each leaving its text on the document (the complementary CT-e on
// its own table) and no invoice.
TEST_F(MultiCteTest, CadaVerificacaoDeixaSeuTextoNoDocumento) {
  ItemMultiCte(1, 71, CteXml("3.00"));
  ItemMultiCte(2, 72, "");
  ItemMultiCte(3, 73, CteXml("2.00"));
  const std::string complementar = "41260344555666000177570010000004571000004570";
  Documento({.id = 1, .chave = complementar, .especie = "CTE"});
  Complementar(9, 79, complementar);
  MostraMultiCte();

  EXPECT_EQ(Importa(72), "Erro ao importar XML do CTe: Chave de Acesso: " + kCte + " não encontrada!");
  EXPECT_EQ(Importa(73).rfind("Erro ao importar XML: ", 0), 0u);
  EXPECT_NE(Erro(73).find(" - Chave de Acesso: " + kCte), std::string::npos);

  Execute("UPDATE korva_ven.parametros SET multicte_comp_categoria = NULL");
  EXPECT_EQ(Importa(79, "multicte_complementar"),
            "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: "
            "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");

  Execute("UPDATE korva_fis.conta_contabil SET possui_centro_custo = 1");
  EXPECT_EQ(Importa(71), "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: "
                         "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de "
                         "Custo\".");
  Execute("UPDATE korva_ven.parametros SET multicte_conta_contabil = NULL");
  EXPECT_EQ(Importa(71), "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: "
                         "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta "
                         "Contábil\".");
  Execute("UPDATE korva_ven.parametros SET multicte_categoria = NULL");
  EXPECT_EQ(Importa(71), "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique "
                         "em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");

  Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TRUNC(SYSDATE) + 1");
  EXPECT_EQ(Importa(71), "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
  Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL");
  EXPECT_EQ(Importa(71), "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
  EXPECT_FALSE(form_->pnlAguarde->Visible);
}

// A CT-e of layout 3.00 that passes the checks is driven through the mapping screen: its charge
// component finds no entry-tax rule, and that error (raised instead of shown) is what the row
// keeps; the application's exception handler is the browser's own again afterwards.
TEST_F(MultiCteTest, OErroDoMapeamentoFicaNoDocumento) {
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj, uf, ativa) VALUES (600, 'Transportes', "
          "'44555666000177', 'PR', 1)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
          "VALUES (600, 'Transportes', '44555666000177', 'PR', 600, 'A')");
  ItemMultiCte(1, 71, CteXml("3.00"));
  MostraMultiCte();
  const std::string erro = Importa(71);
  EXPECT_FALSE(erro.empty());
  EXPECT_EQ(erro.find("Erro ao importar XML"), std::string::npos) << erro;
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
  EXPECT_FALSE(purchasing::vImportacaoMultiCTe);
  // An error after the import goes to the handler that was there before it.
  Application::Instance().HandleException(std::make_exception_ptr(Exception("depois da importação")));
  EXPECT_EQ(erros_.messages.back(), "depois da importação");
  EXPECT_EQ(Erro(71), erro);
  erros_.messages.clear();
}

// A CT-e the entry-tax rules map is written unattended and closed with the freight's value (its
// value the invoice's service value, whatever its category), and the browser goes on: the
// invoice's detail is not opened for a clerk to close.
TEST_F(MultiCteTest, UmCTeMapeadoEGravadoEFechadoComSeuValorSemAbrirODetalhe) {
  for (const char* sql : {
           "INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj, uf, ativa) VALUES (600, "
           "'Transportes', '44555666000177', 'PR', 1)",
           "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
           "VALUES (600, 'Transportes', '44555666000177', 'PR', 600, 'A')",
           "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
           "VALUES (57, '57', 'CT-e', 0)",
           "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')",
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
           "VALUES (8001, 'Frete sobre compras', 'UN', 1)",
           "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (1, 8001, '1')",
           "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
           "VALUES (8001, 'UN', 1)",
           "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
           "material_descricao_de, codigo_material, unidade_medida) VALUES (1, 1, 'FRETE', 8001, 'UN')",
           "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
           "VALUES (2353, 'Frete fora do estado', 'E', 'FE')",
           "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES (40, 2)",
           "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
           "VALUES ('053', 2, 'E')",
           "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
           "codigo_situacao_pis_cofins, codigo_tipo_tributacao) VALUES ('70', 'E', 70, 2)",
           "INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
           "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao) "
           "VALUES (11, 1, 'PR', 'SP', 2353, 40, 0, 0)",
           "INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
           "codigo_situacao_tributaria, aliquota) VALUES (21, 1, '053', 0)",
           "INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
           "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
           "VALUES (31, 1, 70, 0, 0)",
           "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
           "VALUES (1, 'São Paulo', 'SP', '3550308')",
           "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
           "VALUES (2, 'Cuiabá', 'MT', '5103403')",
       })
    Execute(sql);
  const CTeFornecedor cte{.numero = 456};
  // Layout 3.00, which the third-generation screen imports.
  ItemMultiCte(1, 71, StringReplace(cte.Xml(), "versao=\"4.00\"", "versao=\"3.00\"", rfReplaceAll), 0, 0, cte.Chave());
  MostraMultiCte();
  bool detalhe = false;
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>([&](purchasing::TF_Nota_Entrada_Detalhe_Novo& f) {
    detalhe = true;
    f.ModalResult = mrCancel;
  });
  EXPECT_EQ(Importa(71), "");
  EXPECT_FALSE(detalhe) << "the unattended import does not wait on the invoice's detail";
  EXPECT_EQ(VarToStr(Scalar("SELECT nota_entrada || ':' || especie || ':' || situacao || ':' || TO_CHAR(valor_total) "
                            "|| ':' || TO_CHAR(valor_servico) FROM korva_mat.nota_entrada")),
            "456:CTe:F:2300:2300");
}

TEST_F(MultiCteTest, NotificarErroEscreveNaLinhaAtual) {
  ItemMultiCte(1, 71, CteXml("3.00"));
  MostraMultiCte();
  form_->NotificarErroMultiCTE(nullptr, Exception("falhou no mapeamento"));
  EXPECT_EQ(Erro(71), "falhou no mapeamento");
}

// Positioning: a document without invoice shows its received document; one whose invoice is
// closed shows the invoice list filtered by the key; an open one also opens the invoice. The
// search bar comes back as it was.
TEST_F(MultiCteTest, PosicionarMostraODocumentoOuANotaDaChave) {
  ItemMultiCte(1, 71, CteXml("3.00"));
  Documento({.id = 1, .chave = kCte, .especie = "CTE"});
  Documento({.id = 2});
  MostraMultiCte();
  form_->Word_Search->SetText("123");
  form_->btnPosicinarInconcistencia->Click();
  EXPECT_EQ(form_->pgPrincipal->ActivePage(), form_->tsImportacaoXML);
  EXPECT_EQ(ChavesListadas(), std::vector<std::string>{kCte});
  EXPECT_EQ(form_->Word_Search->Text(), "123");
  EXPECT_EQ(form_->ComboCampo->ItemIndex(), purchasing::cpDocumento);
  form_->Word_Search->SetText("");

  Nota({.sequencial = 40, .situacao = "F", .chave = "'" + kCte + "'"});
  Nota({.sequencial = 41});
  form_->pgPrincipal->SelectPage(form_->tsMultiCte);
  form_->btnPosicinarInconcistencia->Click();
  EXPECT_EQ(form_->pgPrincipal->ActivePage(), form_->tsNotasEntrada);
  EXPECT_EQ(Listadas(), std::set<int>{40});

  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 40");
  form_->pgPrincipal->SelectPage(form_->tsMultiCte);
  int aberta = 0;
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>([&](purchasing::TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    aberta = detalhe.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    detalhe.Close();
  });
  form_->view_MultiCTE->OnDblClick(form_->view_MultiCTE);
  EXPECT_EQ(aberta, 40);
}

}  // namespace
}  // namespace korva::test
