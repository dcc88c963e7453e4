#pragma once
// The SQL of the MDF-e writer's tag queries. Every tag query aliases its columns with the field
// ids of the MDF-e layout 3.00 (element name, "_", field number) and ends with a key column that
// is never written. Each takes the parameter id_mdfe; the document blocks of an unloading town
// also codigo_municipio_ibge, the endorsements id_mdfe_seguro; the blocks that follow technical
// notes take their flags NT_2021_001, NT_2021_002 and NT_2022_001 (1 in force, else 0).
namespace korva::edoc::sql_tx2 {

// The header: parameters id_mdfe and hashCSRT; the emission moment in the issuer's zone
// (korva_fis.data_hora_fuso).
extern const char* const kTagsMDFe;
extern const char* const kTagsMDFeMunicipioCarregamento;
extern const char* const kTagsMDFePercurso;
extern const char* const kTagsMunicipioDescarga;
extern const char* const kTagsMDFeCTe;
extern const char* const kTagsMDFeCT;
extern const char* const kTagsMDFeNFe;
extern const char* const kTagsMDFeNF;
extern const char* const kTagsMDFeLacre;
extern const char* const kTagsMDFeModalRodoviario;
extern const char* const kTagsMDFeCiotRodoviario;
extern const char* const kTagsMDFeCondutor;
extern const char* const kTagsMDFeReboque;
extern const char* const kTagsMDFeValePedagio;
extern const char* const kTagsMDFeContratante;
extern const char* const kTagsMDFeSeguro;
extern const char* const kTagsMDFeAverbacao;
extern const char* const kTagsMDFeInfPag;
extern const char* const kTagsMDFeComp;
extern const char* const kTagsMDFeInfPrazo;
// The company's settings of the hash (envia_hash_resp_tecnico and the stored CSRT) with the key.
extern const char* const kParametrosMDFe;
// The company and model of the manifest.
extern const char* const kEmpresaModeloMDFe;
extern const char* const kGravarTX2MDFe;

}  // namespace korva::edoc::sql_tx2
