// The TX2 the writers make of the demo company's documents, as the manager sends them (numbered and
// keyed as they enter processing): each carries what the authority's layout requires of it — a
// note the towns of the taxable event and of both parties, how it is paid and, when it has
// receivables, its invoice and duplicatas; a manifest its driver and its vehicle's owner with his
// state registration.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edoc/tx2/montador_tx2_mdfe.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "edoc/tx2/tx2_text.h"
#include "platform/data/database.h"
#include "services/edoc/document_service.h"
#include "services/edoc/esquemas_xml.h"
#include "support/assinatura_conferida.h"
#include "support/documentos_tx2.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::edoc {
namespace {

// The fields of a TX2 block as field → values in order.
struct Campos {
  std::map<std::string, std::vector<std::string>> valores;

  std::string Um(const std::string& campo) const {
    auto found = valores.find(campo);
    if (found == valores.end()) return "(ausente)";
    return found->second.size() == 1 ? found->second.front() : "(" + std::to_string(found->second.size()) + " vezes)";
  }
};

// One note's TX2: the note's own fields (its parts' included), each item's, and the parts'
// keywords in order.
struct CamposTX2 : Campos {
  std::vector<Campos> itens;
  std::vector<std::string> partes;

  std::vector<std::string> linhas;

  explicit CamposTX2(const std::vector<std::string>& linhasTX2) : linhas(linhasTX2) {
    Campos* atual = this;
    for (const std::string& linha : linhas) {
      if (linha == "INCLUIRITEM") {
        itens.emplace_back();
        atual = &itens.back();
      } else if (linha == "SALVARITEM") {
        atual = this;
      } else if (linha.rfind("INCLUIRPARTE=", 0) == 0 || linha.rfind("INCLUIRCOBRANCA", 0) == 0) {
        partes.push_back(linha);
      } else if (const size_t igual = linha.find('='); igual != std::string::npos &&
                                                       linha.rfind("SALVARPARTE=", 0) != 0) {
        atual->valores[linha.substr(0, igual)].push_back(linha.substr(igual + 1));
      }
    }
  }
};

class DocumentosDemoTX2Test : public testing::Test {
 protected:
  DocumentosDemoTX2Test() : database_("Data_Base") {
    const std::string path = dir_.File("demo.db");
    test::CreateSchemaDatabase(path, true);
    database_.Open(path);
    montador_.contexto.ambiente = "Homologação";
  }

  sql::Connection& Conexao() { return database_.Connection(); }

  std::vector<int> Inteiros(const std::string& sql) {
    auto statement = Conexao().Prepare(sql);
    std::vector<int> valores;
    while (statement->Step()) valores.push_back(static_cast<int>(statement->Value(0).AsInteger()));
    return valores;
  }

  std::string Texto(const std::string& sql) {
    auto statement = Conexao().Prepare(sql);
    return statement->Step() ? statement->Value(0).AsString() : "(nenhuma linha)";
  }

  // A manual invoice of Mercado Bom Preço (11) in the customer's wallet (species 1) in 28 days,
  // with its lines (each a SELECT of the line's columns after its kind, see below), closed by the
  // database's check and its receivables generated; its electronic note's id.
  int NotaAvulsa(int categoria, int finalidade, double produtos, double total, const Variant& referencia,
                 const std::vector<std::string>& linhas) {
    const Variant nota(Texto("SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual"));
    Conexao().Execute(
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem, "
        "sequencial_categoria_pedido, especie, serie, data_emissao, data_saida, total_produtos, valor_total, "
        "desconto_valor, frete, despesas_acessorias, tipo_frete, id_especie_cobranca, sequencial_condicao_pagamento, "
        "codigo_indice, finalidade_emissao, id_nota_fiscal_referencia) "
        "VALUES (:nota, :nota, 1, 11, 'M', :categoria, 'NFe', '1', TRUNC(SYSDATE), TRUNC(SYSDATE), :produtos, :total, "
        "0, 0, 0, 'C', 1, 1, 1, :finalidade, :referencia)",
        {{"NOTA", nota},
         {"CATEGORIA", Variant(categoria)},
         {"PRODUTOS", Variant(produtos)},
         {"TOTAL", Variant(total)},
         {"FINALIDADE", Variant(std::to_string(finalidade))},
         {"REFERENCIA", referencia}});
    for (const std::string& linha : linhas)
      Conexao().Execute(
          "INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
          "codigo_produto, descricao, codigo_ncm, codigo_natureza_operacao, codigo_unidade_medida, quantidade, peso, "
          "valor_unitario, valor_total, desconto_valor, codigo_situacao_tributaria, modalidade_icms, "
          "base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, "
          "situacao_tributaria_cofins) "
          "SELECT (SELECT NVL(MAX(sequencial_item_nota_servico), 0) + 1 FROM korva_mat.item_nota_servico), :nota, "
          "       'P', x.* FROM (" + linha + ") x",
          {{"NOTA", nota}});
    Conexao().Execute("BEGIN KORVA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:nota); "
                      "KORVA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(:nota); END;",
                      {{"NOTA", nota}});
    return std::stoi(Texto("SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " +
                           nota.AsString()));
  }

  // The note entering processing, as the manager sends it, and its TX2.
  CamposTX2 Enviar(int idNota) {
    Conexao().Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = :id",
                      {{"ID", Variant(idNota)}});
    TNFe nota;
    nota.id_nota = idNota;
    montador_.MontarTX2NFe(nota);
    return CamposTX2(nota.NFe.Lines());
  }

  // The note's TX2 sent to the document service's stand-in, as the manager posts a batch: the
  // document the service authorised, checked against the official schema.
  std::string Autorizada(const CamposTX2& nota) {
    std::string lote = "NumLote=" + std::to_string(++lotes_) + "\r\nFormato=tx2\r\n";
    for (const std::string& linha : nota.linhas) lote += linha + "\r\n";
    httplib::Client cliente("127.0.0.1", servico_.Port());
    auto resposta = cliente.Post("/ManagerAPIWeb/nfe/envia",
                                 httplib::Headers{{"Cookie", "ManagerAPIWeb=cnpj=11222333000181&grupo=KorvaDemo&"
                                                             "usuario=demonstracao&senha=demonstracao;"}},
                                 "arquivo=" + test::CodificaFormulario(lote), "application/x-www-form-urlencoded");
    EXPECT_TRUE(resposta && resposta->body == "OK") << (resposta ? resposta->body : "no answer");
    const std::string id = nota.Um("ID_A03");
    const services::DocumentAnswer autorizada = servico_.Resposta(id.size() > 44 ? id.substr(id.size() - 44) : id);
    EXPECT_EQ(autorizada.situacao, "AUTORIZADA") << autorizada.cstat << " " << autorizada.xmotivo;
    EXPECT_EQ(test::ValidaContraEsquema(
                  autorizada.xml, (std::filesystem::path(services::PastaEsquemasNFe()) / "procNFe_v4.00.xsd").string()),
              "");
    return autorizada.xml;
  }

  test::TempDir dir_;
  data::Database database_;
  TMontadorTX2NFe montador_;
  services::DocumentService servico_;
  int lotes_ = 0;
};

TEST_F(DocumentosDemoTX2Test, EachInvoicedNoteSaysWhereItIsIssuedAndHowItIsPaidWithItsDuplicatas) {
  Conexao().Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  // Order by order: the customer's town, the collection species' payment code, the instalments.
  const struct {
    const char* cliente;
    const char* municipio;
    const char* pagamento;
  } esperados[] = {{"11", "3502804", "14"}, {"12", "4106902", "15"}, {"13", "3506508", "14"}};
  const std::vector<int> notas = Inteiros(
      "SELECT ns.id_nota_fiscal FROM korva_mat.nota_saida ns WHERE ns.sequencial_romaneio = 1 "
      "ORDER BY ns.sequencial_pedido");
  ASSERT_EQ(notas.size(), std::size(esperados));
  for (size_t i = 0; i < notas.size(); ++i) {
    SCOPED_TRACE(esperados[i].cliente);
    const CamposTX2 nota = Enviar(notas[i]);
    EXPECT_EQ(nota.Um("CMUNFG_B12"), "3506508");
    EXPECT_EQ(nota.Um("CMUN_C10"), "3506508");
    EXPECT_EQ(nota.Um("CMUN_E10"), esperados[i].municipio);
    // One payment of the note's total in its species' code.
    EXPECT_EQ(nota.Um("TPAG_YA02"), esperados[i].pagamento);
    EXPECT_EQ(nota.Um("VPAG_YA03"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("XPAG_YA02A"), "(ausente)");
    // The invoice, numbered as the note, and its one duplicata due in the condition's 28 days.
    EXPECT_EQ(nota.Um("NFAT_Y03"), nota.Um("NNF_B08"));
    EXPECT_EQ(nota.Um("VORIG_Y04"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("VDESC_Y05"), "0.00");
    EXPECT_EQ(nota.Um("VLIQ_Y06"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("NDUP_Y08"), "001");
    EXPECT_EQ(nota.Um("VDUP_Y10"), nota.Um("VNF_W16"));
    EXPECT_EQ(nota.Um("DVENC_Y09"), Texto("SELECT TO_CHAR(TRUNC(SYSDATE) + 28, 'YYYY-MM-DD') FROM dual"));
  }
}

// A line of a manual invoice: product, description, NCM, CFOP, unit, quantity, weight, unit value,
// total (net of its discount), discount, ICMS situation, modality, base, rate, value, and the IPI,
// PIS and COFINS situations.
std::string Linha(const std::string& valores) { return "SELECT " + valores + " FROM dual"; }

TEST_F(DocumentosDemoTX2Test, AManualNoteGoesByTheWeightOfWhatIsSoldByTheKiloAndNamesItsIpiFramework) {
  // 5 pieces of alcatra weighing 5,5 kg at 42,50 the kilo; 2 boxes at 10,00 with 2,00 off.
  const int id = NotaAvulsa(
      2, 1, 253.75, 251.75, Variant::Null(),
      {Linha("1002, 'ALCATRA BOVINA RESFRIADA', '02013000', 5101, 'KG', 5, 5.5, 42.5, 233.75, 0, '000', 3, 233.75, "
             "18, 42.08, '53', '06', '06'"),
       Linha("1003, 'FIGADO BOVINO CONGELADO', '02062200', 5101, 'CX', 2, 3, 10, 18, 2, '000', 3, 18, 18, 3.24, '53', "
             "'06', '06'")});
  const CamposTX2 nota = Enviar(id);
  ASSERT_EQ(nota.itens.size(), 2u);
  const struct {
    const char* quantidade;
    const char* unitario;
    const char* produtos;
    const char* desconto;
  } esperados[] = {{"5.5000", "42.5000000000", "233.75", "(ausente)"}, {"2.0000", "10.0000000000", "20.00", "2.00"}};
  for (size_t i = 0; i < nota.itens.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const Campos& item = nota.itens[i];
    EXPECT_EQ(item.Um("QCOM_I10"), esperados[i].quantidade);
    EXPECT_EQ(item.Um("QTRIB_I14"), esperados[i].quantidade);
    EXPECT_EQ(item.Um("VUNCOM_I10A"), esperados[i].unitario);
    EXPECT_EQ(item.Um("VPROD_I11"), esperados[i].produtos);
    EXPECT_EQ(item.Um("VDESC_I17"), esperados[i].desconto);
    // The IPI group goes whole: its situation with its legal framework.
    EXPECT_EQ(item.Um("CST_O09"), "53");
    EXPECT_EQ(item.Um("CENQ_O06"), "999");
  }
  // The totals are the items' sums; the note's total their sum rule.
  EXPECT_EQ(nota.Um("VPROD_W07"), "253.75");
  EXPECT_EQ(nota.Um("VDESC_W10"), "2.00");
  EXPECT_EQ(nota.Um("VNF_W16"), "251.75");
  EXPECT_EQ(nota.Um("FINNFE_B25"), "1");
  EXPECT_EQ(nota.Um("CMUNFG_B12"), "3506508");
  EXPECT_EQ(nota.Um("CMUN_E10"), "3502804");
  // Paid in the wallet in 28 days: its payment, invoice and duplicata.
  EXPECT_EQ(nota.Um("TPAG_YA02"), "14");
  EXPECT_EQ(nota.Um("VPAG_YA03"), "251.75");
  EXPECT_EQ(nota.Um("NFAT_Y03"), nota.Um("NNF_B08"));
  EXPECT_EQ(nota.Um("VLIQ_Y06"), "251.75");
  EXPECT_EQ(nota.Um("NDUP_Y08"), "001");
  EXPECT_EQ(nota.Um("DVENC_Y09"), Texto("SELECT TO_CHAR(TRUNC(SYSDATE) + 28, 'YYYY-MM-DD') FROM dual"));
  EXPECT_EQ(nota.Um("VDUP_Y10"), "251.75");
  // No reference: a note of its own.
  EXPECT_EQ(std::count(nota.partes.begin(), nota.partes.end(), "INCLUIRPARTE=Nref"), 0);
}

TEST_F(DocumentosDemoTX2Test, AComplementNoteRefersToTheNoteItComplementsAndTheDocumentsTheClerkListed) {
  // The note of the day to Mercado Bom Preço, authorised.
  Conexao().Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  const std::string complementada = Texto(
      "SELECT MIN(ns.id_nota_fiscal) FROM korva_mat.nota_saida ns WHERE ns.sequencial_romaneio = 1 "
      "AND ns.codigo_cliente = 11");
  Enviar(std::stoi(complementada));
  Conexao().Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = " + complementada);
  const std::string chave =
      Texto("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + complementada);
  ASSERT_EQ(chave.size(), 44u);
  // A price complement of 100,00 typed by its value, listing also another issuer's NF-e.
  const int id = NotaAvulsa(5, 2, 100, 100, Variant(complementada),
                            {Linha("1002, 'ALCATRA BOVINA RESFRIADA', '02013000', 5101, 'KG', 0, 0, 0, 100, 0, '000', 3, "
                                   "100, 18, 18, NULL, '06', '06'")});
  const std::string outra = "35240577888999000181550010000012341000012344";
  Conexao().Execute(
      "INSERT INTO korva_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, chave_acesso) "
      "SELECT 1, sequencial_nota_saida, '" + outra + "' FROM korva_mat.nota_saida WHERE id_nota_fiscal = " +
      std::to_string(id));
  // Closed again: the listed document joins the references.
  Conexao().Execute(
      "BEGIN KORVA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:nota); END;",
      {{"NOTA", Variant(Texto("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE id_nota_fiscal = " +
                              std::to_string(id)))}});
  const CamposTX2 nota = Enviar(id);
  EXPECT_EQ(nota.Um("FINNFE_B25"), "2");
  EXPECT_EQ(std::count(nota.partes.begin(), nota.partes.end(), "INCLUIRPARTE=Nref"), 2);
  EXPECT_EQ(nota.valores.at("REFNFE_BA02"), (std::vector<std::string>{chave, outra}));
  ASSERT_EQ(nota.itens.size(), 1u);
  EXPECT_EQ(nota.itens[0].Um("QCOM_I10"), "0.0000");
  EXPECT_EQ(nota.itens[0].Um("VPROD_I11"), "100.00");
  EXPECT_EQ(nota.itens[0].Um("CENQ_O06"), "(ausente)");
  EXPECT_EQ(nota.Um("VNF_W16"), "100.00");
  EXPECT_EQ(nota.Um("TPAG_YA02"), "14");
  EXPECT_EQ(nota.Um("VPAG_YA03"), "100.00");
}

TEST_F(DocumentosDemoTX2Test, AManualNoteOfAFiscalPrintersCouponRefersToTheCouponByItsPrinterAndNumber) {
  // A sale the customer took first on the shop's fiscal printer 3 (a paper coupon), invoiced on
  // a category that names the coupon; the printer's sales of the day are notes of their own.
  Conexao().Execute("UPDATE korva_ven.categoria_pedido SET cupom_fiscal_referenciado = 1 "
                    "WHERE sequencial_categoria_pedido = 2");
  Conexao().Execute("INSERT INTO korva_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, modelo, codigo_empresa) "
                    "VALUES (8, 'ECF003', 'Caixa 3', 'MP-4000 TH FI', 1)");
  Conexao().Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, situacao, "
                    "codigo_modelo_documento, numero_documento, serie, data_emissao) "
                    "VALUES (777, 1, 'S', 'A', '2D', 4568, 1, TRUNC(SYSDATE))");
  const struct {
    const char* caso;
    const char* cupom;
    Variant referencia;
  } casos[] = {
      {"the coupon typed with its printer", "4567", Variant::Null()},
      {"the coupon found among the printer's notes", "4568", Variant(777)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const int id = NotaAvulsa(2, 1, 100, 100, caso.referencia,
                              {Linha("1002, 'ALCATRA BOVINA RESFRIADA', '02013000', 5101, 'KG', 1, 2, 50, 100, 0, "
                                     "'000', 3, 100, 18, 18, '53', '06', '06'")});
    const std::string nota =
        Texto("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE id_nota_fiscal = " + std::to_string(id));
    Conexao().Execute("UPDATE korva_mat.nota_saida SET sequencial_pdv = 8, numero_cupom_fiscal = " +
                      std::string(caso.cupom) + ", data_emissao_cupom_fiscal = TRUNC(SYSDATE) "
                      "WHERE sequencial_nota_saida = " + nota);
    Conexao().Execute("BEGIN KORVA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:nota); END;", {{"NOTA", Variant(nota)}});
    const CamposTX2 tx2 = Enviar(id);
    EXPECT_EQ(std::count(tx2.partes.begin(), tx2.partes.end(), "INCLUIRPARTE=Nref"), 1);
    EXPECT_EQ(tx2.Um("MOD_BA21"), "2D");
    EXPECT_EQ(tx2.Um("NECF_BA22"), "3");
    EXPECT_EQ(tx2.Um("NCOO_BA23"), caso.cupom);
    EXPECT_EQ(tx2.Um("MOD_BA07"), "(ausente)");
    const std::string autorizada = Autorizada(tx2);
    EXPECT_NE(autorizada.find("<NFref><refECF><mod>2D</mod><nECF>3</nECF><nCOO>" + std::string(caso.cupom) +
                              "</nCOO></refECF></NFref>"),
              std::string::npos)
        << autorizada;
  }
}

TEST_F(DocumentosDemoTX2Test, TheNotesOfAButchersDistributionAreWholeNotesTheServiceAuthorises) {
  // The first load list invoiced, then the pieces of its first order distributed among two of the
  // butcher's customers: Maria Silva (a person in Birigui) 10 kg of picanha at 69,90 and 4 kg of
  // alcatra at 42,50 in the customer's wallet, Frigo Sul (Curitiba) 5 kg of picanha by boleto.
  Conexao().Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  Conexao().Execute(
      "INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, sequencial_pedido, codigo_cliente, "
      "sequencial_condicao_pagamento, id_especie_cobranca) "
      "SELECT x.id, MIN(p.sequencial_pedido), x.cliente, 1, x.especie FROM korva_ven.pedido p, "
      "       (SELECT 1 id, 13 cliente, 1 especie FROM dual UNION ALL SELECT 2, 12, 2 FROM dual) x "
      " WHERE p.sequencial_romaneio = 1 GROUP BY x.id, x.cliente, x.especie");
  Conexao().Execute("INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, "
                    "id_distribuicao_marchant, sequencial_produto, quantidade, valor_unitario) "
                    "SELECT 1, 1, 1, 10, 69.9 FROM dual UNION ALL SELECT 2, 1, 2, 4, 42.5 FROM dual "
                    "UNION ALL SELECT 3, 2, 1, 5, 69.9 FROM dual");
  Conexao().Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT(1, NULL); END;");
  const std::vector<int> notas = Inteiros(
      "SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1 "
      "AND sequencial_nota_saida NOT IN (SELECT sequencial_nota_saida FROM korva_ven.item_romaneio) "
      "ORDER BY sequencial_nota_saida");
  const struct {
    const char* cliente;
    size_t itens;
    const char* produtos;
    const char* icms;
    const char* municipio;
    const char* pagamento;
  } esperados[] = {{"12345678909", 2, "869.00", "156.42", "3506508", "14"},
                   {"77888999000181", 1, "349.50", "41.94", "4106902", "15"}};
  ASSERT_EQ(notas.size(), std::size(esperados));
  for (size_t i = 0; i < notas.size(); ++i) {
    SCOPED_TRACE(esperados[i].cliente);
    const CamposTX2 nota = Enviar(notas[i]);
    EXPECT_EQ(nota.Um("CPF_E03") == "(ausente)" ? nota.Um("CNPJ_E02") : nota.Um("CPF_E03"), esperados[i].cliente);
    EXPECT_EQ(nota.itens.size(), esperados[i].itens);
    EXPECT_EQ(nota.Um("VPROD_W07"), esperados[i].produtos);
    EXPECT_EQ(nota.Um("VICMS_W04"), esperados[i].icms);
    EXPECT_EQ(nota.Um("VNF_W16"), esperados[i].produtos);
    EXPECT_EQ(nota.Um("CMUN_E10"), esperados[i].municipio);
    // Paid in its head's species, with its one receivable as the duplicata.
    EXPECT_EQ(nota.Um("TPAG_YA02"), esperados[i].pagamento);
    EXPECT_EQ(nota.Um("VPAG_YA03"), esperados[i].produtos);
    EXPECT_EQ(nota.Um("NDUP_Y08"), "001");
    EXPECT_EQ(nota.Um("VDUP_Y10"), esperados[i].produtos);
    Autorizada(nota);
  }
}

TEST_F(DocumentosDemoTX2Test, TheTripsManifestNamesItsDriverAndItsVehiclesOwnerWithHisStateRegistration) {
  // The first load list on the carrier's truck (vehicle 1, owned by the carrier), the second on a
  // truck whose owner has no state registration.
  Conexao().Execute("UPDATE korva_ven.romaneio SET codigo_veiculo = sequencial_romaneio WHERE sequencial_romaneio IN (1, 2)");
  Conexao().Execute("INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) "
                    "VALUES (22, 'José Almeida', '52998224725')");
  Conexao().Execute("UPDATE korva_fro.equipamento SET codigo_proprietario = 22 WHERE codigo_equipamento = 2");
  const struct {
    int romaneio;
    const char* documento;
    const char* inscricao;
  } casos[] = {{1, "CNPJ_RODO_29=33222111000100", "177034569119"}, {2, "CPF_RODO_28=52998224725", "ISENTO"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.romaneio);
    Conexao().Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:r); KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:r, 'F'); END;",
                      {{"R", Variant(caso.romaneio)}});
    const Variant id(Texto("SELECT id_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = " +
                           std::to_string(caso.romaneio)));
    Conexao().Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = :id", {{"ID", id}});
    TMontadorTX2MDFe montador;
    TMDFe mdfe;
    mdfe.id_mdfe = static_cast<int>(id.AsInteger());
    montador.montarTX2MDFe(mdfe, 1);
    const std::vector<std::string>& linhas = mdfe.MDFe.Lines();
    const CamposTX2 manifesto(linhas);
    // The modal's own layout version, not the issuing program's.
    EXPECT_EQ(manifesto.Um("VERSAOMODAL_42"), "3.00");
    EXPECT_EQ(manifesto.Um("XNOME_RODO_13"), "Antônio Ribeiro");
    EXPECT_EQ(manifesto.Um("CPF_RODO_14"), "24681357928");
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), caso.documento), linhas.end());
    EXPECT_EQ(manifesto.Um("IE_RODO_31"), caso.inscricao);
    EXPECT_EQ(manifesto.Um("UF_RODO_32"), "SP");
    EXPECT_EQ(manifesto.Um("TPPROP_33"), "2");
  }
}

}  // namespace
}  // namespace korva::edoc
